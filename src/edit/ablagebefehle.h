#pragma once

#include "kartenstueck.h"
#include "werkzeug.h"

#include <QRect>

#include <optional>
#include <vector>

class Maler;

// Cut, copy, delete and paste of map pieces: a selection goes to the system
// clipboard (Zwischenablage); a piece taken from it follows the pointer until
// a press lays it down, whatever the tool.
class AblageBefehle
{
public:
    // The painter stores the steps; it must outlive this.
    explicit AblageBefehle(Maler &maler) : m_maler(maler) {}

    void kopieren(const TKarte &karte, QRect auswahl) const;
    void ausschneiden(const TKarte &karte, QRect auswahl);
    void loeschen(const TKarte &karte, QRect auswahl);

    // Takes a piece from the clipboard; false when it holds none.
    bool einfuegen();
    bool fuegtEin() const { return m_stueck.has_value(); }
    void verwerfen() { m_stueck.reset(); }
    // The piece laid with its top-left field on `zelle`, as far as it lies
    // on the map.
    std::vector<VorschauFeld> vorschau(const FeldRaster &raster, QPoint zelle) const;
    // Lays the piece down there as a step, and lets go of it.
    void ablegen(const TKarte &karte, QPoint zelle);

private:
    void leeren(const TKarte &karte, QRect auswahl, const QString &befehl);

    Maler &m_maler;
    std::optional<KartenStueck> m_stueck;
};
