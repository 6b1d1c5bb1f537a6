// The real help viewer, offscreen: what each request shows, and that no
// request ends in an error box.

#include "helpbrowser.h"
#include "helpcollection.h"
#include "helpcontexts.h"
#include "helpviewer.h"
#include "helpwindow.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

// Compares by file name only, so the tests do not depend on the namespace and folder parts of the
// full qthelp URL.
QString pageOf(const HelpViewer &viewer)
{
    return viewer.window()->currentPage().fileName();
}

// Only visible QMessageBox top-level windows count; a box that was hidden again does not.
bool anyMessageBox()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget *w) {
        return qobject_cast<QMessageBox *>(w) && w->isVisible();
    });
}

// Searches the first toolbar found in the window for an action with exactly this text and returns
// null when none matches.
QAction *toolAction(const HelpWindow &window, const QString &text)
{
    for (QAction *action : window.findChild<QToolBar *>()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// SHA-256 of the file's bytes, or an empty array when the file cannot be opened, which the caller
// treats as a failure.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// Each test function gets a fresh viewer, so window visibility, history, search text and the
// chosen tab never carry over between tests.
class HelpViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowStaysHiddenUntilAsked();
    void contextOpensItsPage();
    void contextOpensItsPage_data();
    void noContextOrUnknownContextShowsContents();
    void contentsAndHelpOnHelp();
    void emptyKeywordOpensKeywordSearch();
    void keywordWithOneMatchOpensItsPage();
    void keywordWithSeveralMatchesOnlyFilters();
    void typingInTheSearchFieldAndEnterOpensEntry();
    void backAndForward();
    void contentsTreeFollowsAndOpensPages();
    void pagesRenderWithTheirStyleSheet();
    void unknownCommandIsIgnored();
    void missingCollectionIsReportedInTheWindow();
    void readOnlyCollectionIsLeftUntouched();

private:
    void waitForModels(const HelpViewer &viewer);
    std::unique_ptr<HelpViewer> m_viewer;
};

// The index and contents models fill after construction; QTRY_VERIFY polls until each has at least
// one row, and the tests that count keywords or walk the tree rely on that.
void HelpViewerTest::waitForModels(const HelpViewer &viewer)
{
    QTRY_VERIFY(viewer.window()->indexList()->model()->rowCount() > 0);
    QTRY_VERIFY(viewer.window()->contentsTree()->model()->rowCount() > 0);
}

void HelpViewerTest::init()
{
    m_viewer = std::make_unique<HelpViewer>();
    QVERIFY(m_viewer->isReady());
    waitForModels(*m_viewer);
}

// Every test also fails if a request left a visible message box; this is checked before the viewer
// is destroyed.
void HelpViewerTest::cleanup()
{
    QVERIFY(!anyMessageBox());
    m_viewer.reset();
}

// Construction alone must not show the window; only the first request does.
void HelpViewerTest::windowStaysHiddenUntilAsked()
{
    QVERIFY(!m_viewer->window()->isVisible());
    m_viewer->request(HelpSystem::HELP_CONTEXT, HilfeKontext::Speichern);
    QVERIFY(m_viewer->window()->isVisible());
    QVERIFY(m_viewer->window()->windowTitle().startsWith(QStringLiteral("Zendaro-Hilfe")));
    // The help must not keep the program running once the main window closes.
    QVERIFY(!m_viewer->window()->testAttribute(Qt::WA_QuitOnClose));
}

// The row names are the menu texts; each row gives a context, the file it must open and that
// page's title.
void HelpViewerTest::contextOpensItsPage_data()
{
    QTest::addColumn<quint32>("context");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("&Öffnen ...") << HilfeKontext::Oeffnen << "oeffnen.html" << "Öffnen";
    QTest::newRow("&Wiese") << HilfeKontext::Wiese << "wiese.html" << "Wiese";
    QTest::newRow("- nichts -") << HilfeKontext::BenutzerdefiniertNichts << "benutzerdefiniert.html"
                                << "Benutzerdefinierte Feldtypen";
    QTest::newRow("&Hilfe verwenden...") << HilfeKontext::HilfeVerwenden << "hilfe-verwenden.html"
                                         << "Die Hilfe verwenden";
    QTest::newRow("M&akrorecorder") << HilfeKontext::Makrorecorder << "makrorecorder.html" << "Makrorecorder";
}

// The window title is the fixed prefix, an en dash and the page title; the shown text must start
// with that title and run past 100 characters, so the page has a body and not just a heading.
void HelpViewerTest::contextOpensItsPage()
{
    QFETCH(quint32, context);
    QFETCH(QString, page);
    QFETCH(QString, title);

    m_viewer->request(HelpSystem::HELP_CONTEXT, context);
    QCOMPARE(pageOf(*m_viewer), page);
    QCOMPARE(m_viewer->window()->pageTitle(), title);
    QCOMPARE(m_viewer->window()->windowTitle(), QStringLiteral("Zendaro-Hilfe – ") + title);
    const QString text = m_viewer->window()->browser()->toPlainText();
    QVERIFY(text.startsWith(title));
    QVERIFY(text.size() > 100);
}

void HelpViewerTest::noContextOrUnknownContextShowsContents()
{
    // Before each value oeffnen.html is opened, so ending on index.html proves the fallback really
    // navigated. The values are 0, 10117 (no page in the collection), 4711 and the largest
    // quint32; each must also drop the title suffix and open no modal widget.
    for (const quint32 context : {0u, 10117u, 4711u, 0xffffffffu}) {
        m_viewer->request(HelpSystem::HELP_CONTEXT, HilfeKontext::Oeffnen);
        QCOMPARE(pageOf(*m_viewer), QStringLiteral("oeffnen.html"));
        m_viewer->request(HelpSystem::HELP_CONTEXT, context);
        QCOMPARE(pageOf(*m_viewer), QStringLiteral("index.html"));
        QCOMPARE(m_viewer->window()->windowTitle(), QStringLiteral("Zendaro-Hilfe"));
        QVERIFY(m_viewer->window()->isVisible());
        QVERIFY(!anyMessageBox());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
}

void HelpViewerTest::contentsAndHelpOnHelp()
{
    HelpWindow &window = *m_viewer->window();
    m_viewer->request(HelpSystem::HELP_HELPONHELP, 0);
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("hilfe-verwenden.html"));

    // Tab 1 is the keyword index; the contents request must switch back to tab 0, the contents
    // tree.
    window.navigation()->setCurrentIndex(1);
    m_viewer->request(HelpSystem::HELP_CONTENTS, 0);
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("index.html"));
    QCOMPARE(window.navigation()->currentWidget(), window.contentsTree());
    QCOMPARE(window.navigation()->tabText(0), QStringLiteral("Inhalt"));
    QCOMPARE(window.navigation()->tabText(1), QStringLiteral("Index"));
}

void HelpViewerTest::emptyKeywordOpensKeywordSearch()
{
    HelpWindow &window = *m_viewer->window();
    // The first request, a search, shows the contents page beside the keywords.
    m_viewer->request(HelpSystem::HELP_PARTIALKEY, QString());
    QCOMPARE(window.navigation()->currentIndex(), 1);
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("index.html"));

    // The full keyword count, kept to show that "Ufer" narrows the list and that a later empty
    // request restores all of it.
    const int allKeywords = window.indexList()->model()->rowCount();
    window.indexSearch()->setText(QStringLiteral("Ufer"));
    QVERIFY(window.indexList()->model()->rowCount() < allKeywords);

    // With a page already open, an empty keyword request clears the field and the filter but keeps
    // that page instead of falling back to index.html.
    m_viewer->request(HelpSystem::HELP_CONTEXT, HilfeKontext::Speichern);
    m_viewer->request(HelpSystem::HELP_PARTIALKEY, QString());
    QCOMPARE(window.navigation()->currentIndex(), 1);
    QCOMPARE(window.indexSearch()->text(), QString());
    QCOMPARE(window.indexList()->model()->rowCount(), allKeywords);
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("speichern.html"));
}

void HelpViewerTest::keywordWithOneMatchOpensItsPage()
{
    // A partial keyword with a single match puts the text into the search field and opens that
    // entry's page.
    m_viewer->request(HelpSystem::HELP_PARTIALKEY, QStringLiteral("Zeitlim"));
    QCOMPARE(m_viewer->window()->indexSearch()->text(), QStringLiteral("Zeitlim"));
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("eigenschaften.html"));
}

void HelpViewerTest::keywordWithSeveralMatchesOnlyFilters()
{
    HelpWindow &window = *m_viewer->window();
    // With several matches the shown page stays as it was; the list only narrows to entries
    // containing "sand" in any letter case.
    m_viewer->request(HelpSystem::HELP_CONTEXT, HilfeKontext::Beenden);
    m_viewer->request(HelpSystem::HELP_PARTIALKEY, QStringLiteral("sand"));
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("beenden.html"));
    const QAbstractItemModel &shown = *window.indexList()->model();
    QVERIFY(shown.rowCount() > 1);
    for (int row = 0; row < shown.rowCount(); ++row)
        QVERIFY(shown.index(row, 0).data().toString().contains(QLatin1String("sand"), Qt::CaseInsensitive));
}

void HelpViewerTest::typingInTheSearchFieldAndEnterOpensEntry()
{
    HelpWindow &window = *m_viewer->window();
    m_viewer->request(HelpSystem::HELP_PARTIALKEY, QString());
    // Typing leaves exactly one entry, and Return in the field opens it.
    QTest::keyClicks(window.indexSearch(), QStringLiteral("Landschafts"));
    QCOMPARE(window.indexList()->model()->rowCount(), 1);
    QTest::keyClick(window.indexSearch(), Qt::Key_Return);
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("gestalter.html"));

    // The arrow keys pick among several entries without leaving the field.
    window.indexSearch()->clear();
    QTest::keyClicks(window.indexSearch(), QStringLiteral("Speichern"));
    QCOMPARE(window.indexList()->model()->rowCount(), 3); // "Datei speichern", "Speichern", "Speichern unter"
    // The current entry is the exact match, not simply the first row of the filtered list.
    QCOMPARE(window.indexList()->currentIndex().data().toString(), QStringLiteral("Speichern"));
    QTest::keyClick(window.indexSearch(), Qt::Key_Down);
    QCOMPARE(window.indexList()->currentIndex().data().toString(), QStringLiteral("Speichern unter"));
    QTest::keyClick(window.indexSearch(), Qt::Key_Return);
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("speichern-unter.html"));
}

void HelpViewerTest::backAndForward()
{
    HelpWindow &window = *m_viewer->window();
    // The actions are found by their shown German texts, so renaming them breaks these lookups.
    QAction *back = toolAction(window, QStringLiteral("Zurück"));
    QAction *forward = toolAction(window, QStringLiteral("Vorwärts"));
    QAction *home = toolAction(window, QStringLiteral("Startseite"));
    QVERIFY(back && forward && home);

    // After two pages back is possible and forward is not, as nothing lies ahead in the history
    // yet.
    m_viewer->request(HelpSystem::HELP_CONTEXT, HilfeKontext::Oeffnen);
    m_viewer->request(HelpSystem::HELP_CONTEXT, HilfeKontext::Speichern);
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());

    back->trigger();
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("oeffnen.html"));
    QVERIFY(forward->isEnabled());
    forward->trigger();
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("speichern.html"));
    // Forward is disabled again at the end of the history; home then opens index.html.
    QVERIFY(!forward->isEnabled());
    home->trigger();
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("index.html"));

    // Following a link of a page: the first link of the contents page.
    window.browser()->setFocus();
    // Tab moves focus to the first link of the page and Return follows it.
    QTest::keyClick(window.browser(), Qt::Key_Tab);
    QTest::keyClick(window.browser(), Qt::Key_Return);
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("neue-karte.html"));
    back->trigger();
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("index.html"));
}

void HelpViewerTest::contentsTreeFollowsAndOpensPages()
{
    HelpWindow &window = *m_viewer->window();
    QHelpContentWidget &tree = *window.contentsTree();

    // Every page of the collection can be reached from the tree.
    QSet<QString> inTree;
    // A std::function rather than a plain lambda so it can call itself; it walks every level of
    // the tree and records each entry's file name, casting the model to QHelpContentModel to reach
    // the URL.
    std::function<void(const QModelIndex &)> collect = [&](const QModelIndex &parent) {
        for (int row = 0; row < tree.model()->rowCount(parent); ++row) {
            const QModelIndex entry = tree.model()->index(row, 0, parent);
            inTree.insert(static_cast<QHelpContentModel *>(tree.model())->contentItemAt(entry)->url().fileName());
            collect(entry);
        }
    };
    collect(QModelIndex());
    QVERIFY(inTree.contains(QStringLiteral("index.html")));
    // The tree must hold at least three more pages than there are contexts, and every context page
    // must be among them.
    QVERIFY(inTree.size() >= int(HilfeKontext::Alle.size()) + 3);
    for (const quint32 context : HilfeKontext::Alle)
        QVERIFY2(inTree.contains(m_viewer->pageForContext(context).fileName()), qPrintable(QString::number(context)));

    // The tree's current entry follows the page that a request opened.
    m_viewer->request(HelpSystem::HELP_CONTEXT, HilfeKontext::Statusleiste);
    QCOMPARE(tree.currentIndex().data().toString(), QStringLiteral("Statusleiste"));

    // indexOf finds the tree entry for a page URL; Return on that entry opens the page.
    const QModelIndex wiese = tree.indexOf(m_viewer->pageForContext(HilfeKontext::Wiese));
    QVERIFY(wiese.isValid());
    tree.setCurrentIndex(wiese);
    QTest::keyClick(&tree, Qt::Key_Return);
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("wiese.html"));

    // One click opens a page.
    const QModelIndex leiste = tree.indexOf(m_viewer->pageForContext(HilfeKontext::Statusleiste));
    // Scrolling first makes the entry visible, so the centre of its visual rect lies inside the
    // viewport the click is sent to.
    tree.scrollTo(leiste);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(leiste).center());
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("statusleiste.html"));
}

void HelpViewerTest::pagesRenderWithTheirStyleSheet()
{
    m_viewer->request(HelpSystem::HELP_CONTEXT, HilfeKontext::Oeffnen);
    // The heading colour comes only from hilfe.css, read from the collection.
    const QString html = m_viewer->window()->browser()->document()->toHtml();
    QVERIFY(html.contains(QLatin1String("#234e78")));
    // Tables, lists and links come through as such.
    QVERIFY(html.contains(QLatin1String("<li")));
    // Links keep their relative form in the rendered document.
    QVERIFY(html.contains(QLatin1String("href=\"kartendateien.html\"")));

    // A link to a page the collection lacks says so instead of going blank.
    HelpBrowser &browser = *m_viewer->window()->browser();
    // Resolved against the current page so the missing page stays inside the collection's URL
    // space; the browser must then show a text that names the missing file.
    browser.setSource(m_viewer->window()->currentPage().resolved(QUrl(QStringLiteral("fehlt.html"))));
    QVERIFY(browser.toPlainText().startsWith(QStringLiteral("Seite nicht gefunden")));
    QVERIFY(browser.toPlainText().contains(QStringLiteral("fehlt.html")));
}

void HelpViewerTest::unknownCommandIsIgnored()
{
    m_viewer->request(HelpSystem::HELP_CONTEXT, HilfeKontext::Kopieren);
    m_viewer->window()->hide();
    // 2 is passed as a command the viewer does not know: the hidden window must stay hidden and
    // the page must stay kopieren.html.
    m_viewer->request(2, 0);
    QVERIFY(!m_viewer->window()->isVisible());
    QCOMPARE(pageOf(*m_viewer), QStringLiteral("kopieren.html"));
}

void HelpViewerTest::missingCollectionIsReportedInTheWindow()
{
    QTemporaryDir empty;
    // An empty path and a path to a file that does not exist both give a viewer that is not ready;
    // requests still show the window, with a text naming zendaro.qhc and no message box. Each
    // viewer is destroyed at the end of its pass.
    for (const QString &file : {QString(), empty.filePath(QStringLiteral("zendaro.qhc"))}) {
        HelpViewer viewer(file);
        QVERIFY(!viewer.isReady());
        viewer.request(HelpSystem::HELP_CONTEXT, HilfeKontext::Oeffnen);
        viewer.request(HelpSystem::HELP_PARTIALKEY, QString());
        QVERIFY(viewer.window()->isVisible());
        const QString text = viewer.window()->browser()->toPlainText();
        QVERIFY2(text.contains(QLatin1String("zendaro.qhc")), qPrintable(text));
        QVERIFY(!anyMessageBox());
    }
}

void HelpViewerTest::readOnlyCollectionIsLeftUntouched()
{
    QTemporaryDir dir;
    // The collection and its documentation file are copied from the current folder and made
    // read-only for owner, group and others.
    for (const char *name : {"zendaro.qhc", "zendaro.qch"}) {
        const QString copy = dir.filePath(QLatin1String(name));
        QVERIFY(QFile::copy(QDir::current().filePath(QLatin1String(name)), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    const QString collection = HelpCollection::find({dir.path()});
    const QByteArray before = digest(collection);
    QVERIFY(!before.isEmpty());
    {
        HelpViewer viewer(collection);
        QVERIFY(viewer.isReady());
        waitForModels(viewer);
        viewer.request(HelpSystem::HELP_CONTEXT, HilfeKontext::Oeffnen);
        QCOMPARE(pageOf(viewer), QStringLiteral("oeffnen.html"));
        viewer.request(HelpSystem::HELP_PARTIALKEY, QStringLiteral("Zeitlimit"));
        QCOMPARE(pageOf(viewer), QStringLiteral("eigenschaften.html"));
    }
    // The bytes must be the same after opening, a context lookup and a keyword search.
    QCOMPARE(digest(collection), before);
}

QTEST_MAIN(HelpViewerTest)
#include "helpviewer_test.moc"
