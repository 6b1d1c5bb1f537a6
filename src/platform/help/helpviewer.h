#pragma once

#include "helpcollection.h"
#include "helpsystem.h"

#include <memory>

class HelpWindow;
class QHelpEngine;

// The help system of the program: answers the requests with the pages of the
// help collection in a viewer window of its own. Create it after the
// application object. The collection (an SQLite database) is opened and the
// window made on first use, so that a start that needs no help pays nothing
// for it; the window stays hidden until the first request.
class HelpViewer : public HelpSystem
{
public:
    explicit HelpViewer(const QString &collectionFile = HelpCollection::find());
    ~HelpViewer() override;

    void request(quint32 command, const QVariant &data) override;

    // The page a help context opens: its own page, or the contents page for
    // context 0 and for numbers the collection does not know.
    QUrl pageForContext(quint32 context) const;

    // False when the collection could not be found or read; the window then
    // says so instead of showing pages.
    bool isReady() const;
    HelpWindow *window() const;

private:
    // Opens the collection and makes the window, once.
    void open() const;

    QString m_collectionFile;
    mutable std::unique_ptr<QHelpEngine> m_engine;
    mutable std::unique_ptr<HelpWindow> m_window;
    mutable bool m_ready = false;
};
