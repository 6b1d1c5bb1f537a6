#pragma once

#include "feldformen.h"
#include "spiegelung.h"

#include <QObject>

#include <cstdint>
#include <span>
#include <vector>

// The brush that "Pinsel" and "Linie" paint with. "Pinsel" offers its
// options on the tool bar and keeps them in the settings.
struct Pinsel
{
    // Fields across.
    int groesse = MinPinselGroesse;
    PinselForm form = PinselForm::Eckig;

    bool operator==(const Pinsel &) const = default;
    // The cells the brush covers with `mitte` under the pointer.
    std::vector<QPoint> abdruck(QPoint mitte) const { return PinselAbdruck(mitte, groesse, form); }
    // The cells it sweeps along `weg`, without the footprint at its start.
    std::vector<QPoint> spur(std::span<const QPoint> weg) const { return PinselSpur(weg, groesse, form); }
};

// What every tool paints with and every part of the window shows: the
// current tile, the switches "Kanten automatisch" and "Zufall", and the press
// in progress. The view, the tools and the window read it here and keep no
// copies; changes are announced so that palette, menus and status bar follow.
class EditierStand : public QObject
{
    Q_OBJECT

public:
    explicit EditierStand(QObject *parent = nullptr) : QObject(parent) {}

    std::uint8_t feldtyp() const { return m_feldtyp; }
    // Announced even when the code stays: a palette showing another one
    // must come back to it.
    void setFeldtyp(std::uint8_t code);

    bool kantenAutomatisch() const { return m_kanten; }
    void setKantenAutomatisch(bool an);
    // Plain meadow, plain sand and trees are painted as a variant of their
    // family, drawn by its weights, field by field.
    bool zufall() const { return m_zufall; }
    void setZufall(bool an);

    const Pinsel &pinsel() const { return m_pinsel; }
    void setPinsel(const Pinsel &pinsel);
    // Every painting tool lays its result in all mirror images of this mode.
    Spiegelung spiegelung() const { return m_spiegelung; }
    void setSpiegelung(Spiegelung spiegelung);

    // A press of the painting button, from the press to its release or
    // cancellation. Every step stored during a press carries its number, so
    // that the steps of a stroke make one undo step; 0 outside a press.
    bool gedrueckt() const { return m_druck != 0; }
    int druck() const { return m_druck; }
    void druckBeginnen() { m_druck = ++m_letzterDruck; }
    void druckBeenden()
    {
        if (m_druck == 0)
            return;
        m_druck = 0;
        emit druckBeendet();
    }

signals:
    // A press ended: the step it painted is complete.
    void druckBeendet();
    void feldtypGeaendert(std::uint8_t code);
    void kantenAutomatischGeaendert(bool an);
    void pinselGeaendert();
    void spiegelungGeaendert(Spiegelung spiegelung);

private:
    std::uint8_t m_feldtyp = 1;
    bool m_kanten = true;
    bool m_zufall = false;
    Pinsel m_pinsel;
    Spiegelung m_spiegelung = Spiegelung::Aus;
    int m_druck = 0;
    int m_letzterDruck = 0;
};
