// The generated help collection: a page for every help context the menus
// carry, and no page that links to something the collection lacks.

#include "helpcollection.h"
#include "helpcontexts.h"

#include <QDir>
#include <QFile>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Opens the built collection once for the whole run and checks it from three sides: lookup by
// context, links and anchors between pages, and where the collection file is searched for.
class HelpCollectionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyMenuContextHasItsOwnPage();
    void linksAndAnchorsResolve();
    void lookupOrder();

private:
    // Decodes a page's bytes as UTF-8; a URL the collection lacks yields empty text, so the
    // contains checks made on it then fail.
    QString pageText(const QUrl &url) const { return QString::fromUtf8(m_engine->fileData(url)); }
    QList<QUrl> pages() const { return m_engine->files(QStringLiteral("zendaro.hilfe"), QString(), QStringLiteral("html")); }

    // Created in initTestCase and shared by every test function, which only read through it.
    std::unique_ptr<QHelpEngineCore> m_engine;
};

void HelpCollectionTest::initTestCase()
{
    // An empty result means no collection was found, and the run stops here instead of querying an
    // engine without data.
    const QString collection = HelpCollection::find();
    QVERIFY2(!collection.isEmpty(), "zendaro.qhc not found beside the tests");
    m_engine = std::make_unique<QHelpEngineCore>(collection);
    // Set before setupData, so setting up does not write into the collection file.
    m_engine->setReadOnly(true);
    QVERIFY2(m_engine->setupData(), qPrintable(m_engine->error()));
    QVERIFY(m_engine->registeredDocumentations().contains(QStringLiteral("zendaro.hilfe")));
}

void HelpCollectionTest::everyMenuContextHasItsOwnPage()
{
    QSet<QUrl> seen;
    // Each context number, written in decimal, is the identifier the collection maps to pages; it
    // must map to exactly one page, and no two contexts may share that page.
    for (const quint32 context : HilfeKontext::Alle) {
        const QString id = QString::number(context);
        const QList<QHelpLink> links = m_engine->documentsForIdentifier(id);
        QVERIFY2(links.size() == 1, qPrintable(QStringLiteral("context %1: %2 pages").arg(id).arg(links.size())));
        const QUrl page = links.first().url;
        QVERIFY2(!seen.contains(page), qPrintable(QStringLiteral("context %1 shares %2").arg(id, page.toString())));
        seen.insert(page);

        const QString text = pageText(page);
        QVERIFY2(text.contains(QLatin1String("<h1>")), qPrintable(page.toString()));
        QVERIFY2(text.contains(QLatin1String("hilfe.css")), qPrintable(page.toString()));
    }
    QCOMPARE(seen.size(), int(HilfeKontext::Alle.size()));

    // The pages the program addresses by name.
    QVERIFY(pageText(HelpCollection::contentsPage()).contains(QLatin1String("<h1>Zendaro-Hilfe</h1>")));
    QVERIFY(pageText(HelpCollection::helpOnHelpPage()).contains(QLatin1String("<h1>Die Hilfe verwenden</h1>")));
    // Identifier 10102 must reach oeffnen.html, while 10117 must have no page at all; the viewer
    // test passes 10117 as a context without a page.
    QCOMPARE(m_engine->documentsForIdentifier(QStringLiteral("10102")).first().url.fileName(),
             QStringLiteral("oeffnen.html"));
    QVERIFY(m_engine->documentsForIdentifier(QStringLiteral("10117")).isEmpty());
}

void HelpCollectionTest::linksAndAnchorsResolve()
{
    // Captures the value of each double-quoted href attribute; static so the pattern is compiled
    // only once.
    static const QRegularExpression href(QStringLiteral(R"re(href="([^"]+)")re"));
    const QList<QUrl> all = pages();
    QVERIFY(all.size() >= int(HilfeKontext::Alle.size()) + 3);
    int links = 0;
    for (const QUrl &page : all) {
        const QString text = pageText(page);
        for (const QRegularExpressionMatch &match : href.globalMatch(text)) {
            // Relative links are resolved against the page's own qthelp URL; a link to any other
            // scheme fails the next check.
            const QUrl target = page.resolved(QUrl(match.captured(1)));
            QVERIFY2(target.scheme() == QLatin1String("qthelp"), qPrintable(page.fileName() + ": " + match.captured(1)));
            QUrl file = target;
            // The fragment is dropped to fetch the target file; an anchor then only counts if that
            // page holds it in the exact form <a name="…">.
            file.setFragment(QString());
            QVERIFY2(!m_engine->fileData(file).isEmpty(), qPrintable(page.fileName() + " -> " + match.captured(1)));
            if (target.hasFragment())
                QVERIFY2(pageText(file).contains(QStringLiteral("<a name=\"%1\">").arg(target.fragment())),
                         qPrintable(page.fileName() + " -> " + match.captured(1)));
            ++links;
        }
    }
    // More than 100 links in all guards against the pattern silently matching nothing.
    QVERIFY(links > 100);
}

void HelpCollectionTest::lookupOrder()
{
    QTemporaryDir first, second, empty;
    QVERIFY(first.isValid() && second.isValid() && empty.isValid());
    // first and second each get an empty file of the collection's name; empty gets a folder of
    // that name instead.
    for (const QTemporaryDir *dir : {&first, &second}) {
        QFile file(dir->filePath(QLatin1String(HelpCollection::FileName)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QDir(empty.path()).mkdir(QLatin1String(HelpCollection::FileName)); // a folder of that name is no collection

    // Folders are tried in the given order and the first holding a file of that name wins: empty
    // is passed over, so second beats first. With no usable folder, or no folder at all, the
    // result is an empty string.
    QCOMPARE(HelpCollection::find({empty.path(), second.path(), first.path()}),
             QDir(second.path()).filePath(QLatin1String(HelpCollection::FileName)));
    QCOMPARE(HelpCollection::find({empty.path()}), QString());
    QCOMPARE(HelpCollection::find({}), QString());

    // The default search list: the current folder, the application's folder, then a folder whose
    // path ends in share/zendaro.
    const QStringList folders = DatenOrdner();
    QCOMPARE(folders.size(), 3);
    QCOMPARE(folders.at(0), QDir::currentPath());
    QCOMPARE(folders.at(1), QCoreApplication::applicationDirPath());
    QVERIFY(folders.at(2).endsWith(QLatin1String("/share/zendaro")));
}

QTEST_GUILESS_MAIN(HelpCollectionTest)
#include "helpcollection_test.moc"
