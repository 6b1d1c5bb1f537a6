#pragma once

#include "kartenstueck.h"
#include "werkzeug.h"

#include <QRect>

#include <optional>
#include <vector>

class EditierStand;
class Maler;

// Cut, copy, delete and paste of map pieces: a selection goes to the system
// clipboard (Zwischenablage); a piece taken from it follows the pointer until
// a press lays it down, whatever the tool. A piece is laid, and a selection
// turned, with borders to its surroundings while "Kanten automatisch" is on.
class AblageBefehle
{
public:
    // The painter stores the steps; both must outlive this.
    AblageBefehle(Maler &maler, const EditierStand &stand) : m_maler(maler), m_stand(stand) {}

    void kopieren(const TKarte &karte, QRect auswahl) const;
    void ausschneiden(const TKarte &karte, QRect auswahl);
    void loeschen(const TKarte &karte, QRect auswahl);

    // Takes a piece from the clipboard; false when it holds none.
    bool einfuegen();
    bool fuegtEin() const { return m_stueck.has_value(); }
    void verwerfen() { m_stueck.reset(); }
    // What laying the piece with its top-left field on `zelle` would change.
    std::vector<VorschauFeld> vorschau(const TKarte &karte, QPoint zelle) const;
    // Lays the piece down there as a step, and lets go of it.
    void ablegen(const TKarte &karte, QPoint zelle);

    // Turns the piece being pasted.
    void stueckAbbilden(Abbildung abbildung);
    // Turns the selected fields as one step and gives the rectangle they
    // then cover. A flip keeps the rectangle; a quarter turn turns it about
    // its centre, moved back onto the map where it would stick out, and
    // what it no longer covers becomes plain meadow. Under a Spiegelung
    // mode the selection's images turn with it.
    QRect auswahlAbbilden(const TKarte &karte, QRect auswahl, Abbildung abbildung);

private:
    void leeren(const TKarte &karte, QRect auswahl, const QString &befehl);

    Maler &m_maler;
    const EditierStand &m_stand;
    std::optional<KartenStueck> m_stueck;
};
