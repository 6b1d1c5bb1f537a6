/*
 * An undo step applies its stored changes backwards or forwards to the document's map and
 * announces the result. Steps belonging to the same press merge.
 */
#include "felderschritt.h"

#include "kartendokument.h"

FelderSchritt::FelderSchritt(KartenDokument &dokument, const QString &name, FeldAenderungen aenderungen, int druck,
                             QUndoCommand *parent)
    : QUndoCommand(name, parent), m_dokument(dokument), m_aenderungen(std::move(aenderungen)), m_druck(druck)
{
}

void FelderSchritt::undo()
{
    // Passes true to anwenden for the backward direction; what it returns goes out with
    // felderGeaendert.
    emit m_dokument.felderGeaendert(m_aenderungen.anwenden(m_dokument.karteFuerBefehle(), true));
}

void FelderSchritt::redo()
{
    emit m_dokument.felderGeaendert(m_aenderungen.anwenden(m_dokument.karteFuerBefehle(), false));
}

int FelderSchritt::id() const
{
    // Every field step shares this id, so the undo stack offers each new field step for merging,
    // and mergeWith decides by the press number.
    return 1;
}

bool FelderSchritt::mergeWith(const QUndoCommand *other)
{
    const auto *spaeter = static_cast<const FelderSchritt *>(other);
    // A step with press 0 never absorbs others. The static_cast relies on the stack offering only
    // commands with the same id.
    if (m_druck == 0 || spaeter->m_druck != m_druck)
        return false;
    m_aenderungen.anhaengen(spaeter->m_aenderungen);
    return true;
}
