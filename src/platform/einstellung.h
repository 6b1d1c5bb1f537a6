#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// One remembered value, declared once beside the part that uses it: its key
// in the settings file, its default and, for numbers, its range. Reading
// gives the default for a missing value, one of the wrong kind or out of
// range, and for a file that is damaged or of a newer version; such a file
// is never written over either.
template<typename T>
class Einstellung
{
public:
    Einstellung(QString schluessel, T vorgabe) : m_schluessel(std::move(schluessel)), m_vorgabe(std::move(vorgabe)) {}
    Einstellung(QString schluessel, T vorgabe, T kleinster, T groesster)
        requires std::is_arithmetic_v<T>
        : m_schluessel(std::move(schluessel)), m_vorgabe(std::move(vorgabe)), m_bereich{{kleinster, groesster}}
    {
    }

    const QString &schluessel() const { return m_schluessel; }
    const T &vorgabe() const { return m_vorgabe; }
    // The smallest and largest value of a number, if it has a range.
    const std::optional<std::pair<T, T>> &bereich() const { return m_bereich; }

    T lesen(QSettings &speicher) const;
    // Stored at once, for values that must not wait for the end.
    void schreiben(QSettings &speicher, const T &wert) const;

    // Without the file checks and without sync: for a list that writes many.
    void eintragen(QSettings &speicher, const T &wert) const;

private:
    QString m_schluessel;
    T m_vorgabe;
    std::optional<std::pair<T, T>> m_bereich;
};

// Whether values may be read, and prepares the file for writing (a damaged
// one is cleared, the version stamped); false for a file of a newer version.
bool EinstellungenLesbar(QSettings &speicher);
bool EinstellungenZumSchreibenVorbereiten(QSettings &speicher);

namespace einstellung_detail {
std::optional<bool> alsSchalter(const QVariant &wert);
std::optional<int> alsZahl(const QVariant &wert);
} // namespace einstellung_detail

template<typename T>
T Einstellung<T>::lesen(QSettings &speicher) const
{
    using namespace einstellung_detail;
    if (!EinstellungenLesbar(speicher))
        return m_vorgabe;
    const QVariant wert = speicher.value(m_schluessel);
    if constexpr (std::is_same_v<T, std::optional<QStringList>>) {
        // Missing means "never chosen": the part keeps its own.
        if (!wert.isValid() || !wert.canConvert<QStringList>())
            return m_vorgabe;
        return wert.toStringList();
    } else {
        if (!wert.isValid())
            return m_vorgabe;
        std::optional<T> t;
        if constexpr (std::is_same_v<T, bool>)
            t = alsSchalter(wert);
        else if constexpr (std::is_same_v<T, int>)
            t = alsZahl(wert);
        else if (wert.canConvert<T>())
            t = wert.value<T>();
        if (!t)
            return m_vorgabe;
        if constexpr (std::is_arithmetic_v<T>) {
            if (m_bereich && (*t < m_bereich->first || *t > m_bereich->second))
                return m_vorgabe;
        }
        return *t;
    }
}

template<typename T>
void Einstellung<T>::eintragen(QSettings &speicher, const T &wert) const
{
    if constexpr (std::is_same_v<T, std::optional<QStringList>>) {
        if (wert)
            speicher.setValue(m_schluessel, *wert);
        else
            speicher.remove(m_schluessel);
    } else {
        speicher.setValue(m_schluessel, wert);
    }
}

template<typename T>
void Einstellung<T>::schreiben(QSettings &speicher, const T &wert) const
{
    if (!EinstellungenZumSchreibenVorbereiten(speicher))
        return;
    eintragen(speicher, wert);
    speicher.sync();
}

// The settings a program keeps at its end, each bound to where its value
// lives while the program runs. Parts bind their own declarations; reading
// hands every value to its part in the order bound, writing collects them.
class Einstellungsliste
{
public:
    template<typename T>
    void binden(Einstellung<T> einstellung, std::function<T()> holen, std::function<void(const T &)> setzen)
    {
        m_eintraege.push_back(std::make_unique<Eintrag<T>>(std::move(einstellung), std::move(holen), std::move(setzen)));
    }

    // A switch kept as the checked state of an action or a button.
    template<typename Punkt>
    void binden(Einstellung<bool> einstellung, Punkt *punkt)
    {
        binden<bool>(std::move(einstellung), [punkt] { return punkt->isChecked(); },
                     [punkt](const bool &an) { punkt->setChecked(an); });
    }

    void lesen(QSettings &speicher) const;
    void schreiben(QSettings &speicher) const;
    QStringList schluessel() const;

private:
    struct EintragBasis
    {
        virtual ~EintragBasis() = default;
        virtual void lesen(QSettings &speicher) const = 0;
        virtual void schreiben(QSettings &speicher) const = 0;
        virtual const QString &schluessel() const = 0;
    };
    template<typename T>
    struct Eintrag final : EintragBasis
    {
        Eintrag(Einstellung<T> e, std::function<T()> h, std::function<void(const T &)> s)
            : einstellung(std::move(e)), holen(std::move(h)), setzen(std::move(s))
        {
        }
        void lesen(QSettings &speicher) const override { setzen(einstellung.lesen(speicher)); }
        void schreiben(QSettings &speicher) const override { einstellung.eintragen(speicher, holen()); }
        const QString &schluessel() const override { return einstellung.schluessel(); }

        Einstellung<T> einstellung;
        std::function<T()> holen;
        std::function<void(const T &)> setzen;
    };
    std::vector<std::unique_ptr<EintragBasis>> m_eintraege;
};
