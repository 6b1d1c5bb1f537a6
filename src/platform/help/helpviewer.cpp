/*
 * Opens the help collection on first use and answers help requests in one viewer window. Every
 * public method first calls open, which makes the engine and the window once and fixes m_ready.
 * request then shows a context page, the contents, the help-on-help page or the index, and brings
 * the window to the front. pageForContext looks a number up among the collection's identifiers.
 */
#include "helpviewer.h"

#include "helpwindow.h"

#include <QCoreApplication>
#include <QHelpEngine>
#include <QHelpLink>

HelpViewer::HelpViewer(const QString &collectionFile) : m_collectionFile(collectionFile) {}

void HelpViewer::open() const
{
    // The window is made even when the collection fails, so later calls stop here and m_ready
    // keeps the result of the first attempt.
    if (m_window)
        return;
    m_engine = std::make_unique<QHelpEngine>(m_collectionFile);
    // An installed program finds its collection in a folder it may not write
    // to, and the viewer has nothing to store in it.
    m_engine->setReadOnly(true);
    // An empty file name fails before the engine is asked. A collection counts as ready only if
    // its contents page has data.
    m_ready = !m_collectionFile.isEmpty() && m_engine->setupData()
              && !m_engine->fileData(HelpCollection::contentsPage()).isEmpty();

    m_window = std::make_unique<HelpWindow>(*m_engine, HelpCollection::contentsPage());
    if (m_collectionFile.isEmpty())
        m_window->showMessage(QCoreApplication::translate("HelpViewer", "Die Hilfedatei %1 wurde nicht gefunden.")
                                  .arg(QLatin1String(HelpCollection::FileName)));
    else if (!m_ready)
        m_window->showMessage(QCoreApplication::translate("HelpViewer", "Die Hilfedatei %1 kann nicht gelesen werden.")
                                  .arg(m_collectionFile));
}

// The window holds the engine's contents and index widgets, so it goes first.
HelpViewer::~HelpViewer()
{
    m_window.reset();
}

bool HelpViewer::isReady() const
{
    open();
    return m_ready;
}

HelpWindow *HelpViewer::window() const
{
    open();
    return m_window.get();
}

void HelpViewer::request(quint32 command, const QVariant &data)
{
    open();
    // When not ready, the command is skipped, but the window still comes up with its message.
    if (m_ready) {
        switch (command) {
        case HELP_CONTEXT:
            m_window->showPage(pageForContext(data.toUInt()));
            break;
        case HELP_CONTENTS:
            m_window->showContents();
            break;
        case HELP_HELPONHELP:
            m_window->showPage(HelpCollection::helpOnHelpPage());
            break;
        case HELP_PARTIALKEY:
            m_window->showIndex(data.toString());
            break;
        default:
            // An unknown command returns before the window is shown.
            return;
        }
    }
    // Only the minimized flag is cleared, so a maximized window stays maximized.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

QUrl HelpViewer::pageForContext(quint32 context) const
{
    open();
    if (context != 0) {
        // The identifier is the number as decimal text: context 10102 looks up "10102", and the
        // first page found wins.
        const QList<QHelpLink> pages = m_engine->documentsForIdentifier(QString::number(context));
        if (!pages.isEmpty())
            return pages.first().url;
    }
    return HelpCollection::contentsPage();
}
