/*
 * Builds the status bar's six labels and keeps their texts up to date from the slots the window
 * calls. At the left are the place under the pointer and the size of the selection; at the right
 * are the current tile and tool, the edge state, the mirror mode and the recovery-copy error.
 * FeldOrtText makes the place text, and the bar rebuilds it only when page, field, column count or
 * tile code change. The remembered page and pixel let feldErneuern redo that text after the fields
 * change. The text getters return what a label shows, or an empty string for a label that is
 * hidden.
 */
#include "statusleiste.h"

#include "feldname.h"

#include <QLabel>

namespace {

const QString kTrenner = QStringLiteral(" · ");

} // namespace

// FeldName gives an empty string for an unnamed code, which then shows only as its number; a named
// code carries its number in brackets.
QString FeldtypText(std::uint8_t code)
{
    const QString name = FeldName(code);
    return name.isEmpty() ? QStringLiteral("Feldtyp %1").arg(code) : QStringLiteral("%1 (%2)").arg(name).arg(code);
}

QString FeldOrtText(const TKarte &karte, int seite, QPoint pos)
{
    QString text = QStringLiteral("Seite %1").arg(seite);
    // A page outside 1..MaxSeiten, or a pixel on no field, yields the page text alone, and
    // karte.Felder is never read then.
    if (seite < 1 || seite > MaxSeiten || !FeldAnPosition(karte, pos.x(), pos.y()))
        return text;
    const std::int32_t feld = FeldNummer(karte, pos.x(), pos.y());
    const std::int32_t spalten = Spalten(karte);
    // Row and column come from the 1-based field number: with 16 columns, field 45 gives row 44 /
    // 16 + 1 = 3 and column 44 % 16 + 1 = 13.
    return text + kTrenner
           + QStringLiteral("Feld %1 (Zeile %2, Spalte %3)").arg(feld).arg((feld - 1) / spalten + 1).arg((feld - 1) % spalten + 1)
           + kTrenner + FeldtypText(karte.Felder[seite][feld]);
}

// The labels are made with the bar as parent, so Qt deletes them with it.
TStatusLeiste::TStatusLeiste(QWidget *parent)
    : QStatusBar(parent), m_ort(new QLabel(this)), m_auswahl(new QLabel(this)), m_aktuell(new QLabel(this)),
      m_kanten(new QLabel(this)), m_rettung(new QLabel(this)), m_spiegelung(new QLabel(this))
{
    setObjectName(QStringLiteral("StatusBar1"));
    setFixedHeight(19);
    m_ort->setObjectName(QStringLiteral("Ort"));
    m_auswahl->setObjectName(QStringLiteral("Auswahl"));
    m_aktuell->setObjectName(QStringLiteral("Aktuell"));
    m_kanten->setObjectName(QStringLiteral("Kanten"));
    m_rettung->setObjectName(QStringLiteral("Rettung"));
    m_spiegelung->setObjectName(QStringLiteral("Spiegelung"));
    // Text off the window's edges.
    for (QLabel *feld : {m_ort, m_auswahl, m_aktuell, m_kanten, m_spiegelung, m_rettung})
        feld->setContentsMargins(3, 0, 3, 0);
    // Only m_ort gets a stretch factor and takes the free width; the permanent widgets sit at the
    // right in the order they are added here.
    addWidget(m_ort, 1);
    addWidget(m_auswahl);
    addPermanentWidget(m_aktuell);
    addPermanentWidget(m_kanten);
    addPermanentWidget(m_spiegelung);
    addPermanentWidget(m_rettung);
    // These three stay hidden until a slot gives them something to show.
    m_auswahl->hide();
    m_spiegelung->hide();
    m_rettung->hide();
    // Fills the edge label from the member defaults (automatic on, faults not shown), so it starts
    // as "Kanten: an".
    kantenAktualisieren();
}

QString TStatusLeiste::ortText() const
{
    return m_ort->text();
}

QString TStatusLeiste::auswahlText() const
{
    // A hidden label counts as empty even if it still holds text.
    return m_auswahl->isHidden() ? QString() : m_auswahl->text();
}

QString TStatusLeiste::aktuellText() const
{
    return m_aktuell->text();
}

QString TStatusLeiste::kantenText() const
{
    return m_kanten->text();
}

void TStatusLeiste::feldZeigen(const TKarte &karte, int seite, QPoint pos)
{
    // Stored before any early return, so feldErneuern always repeats the latest pointer position.
    m_seite = seite;
    m_pos = pos;
    // Off a field the content is the page followed by zeros, so moves within one page that stay
    // off the fields keep the same text.
    std::array<int, 4> inhalt{seite, 0, 0, 0};
    if (seite >= 1 && seite <= MaxSeiten && FeldAnPosition(karte, pos.x(), pos.y())) {
        const std::int32_t feld = FeldNummer(karte, pos.x(), pos.y());
        inhalt = {seite, feld, Spalten(karte), karte.Felder[seite][feld]};
    }
    // The isEmpty check forces a new text after feldVerlassen has cleared the label, even though
    // m_ortInhalt still holds the old values.
    if (inhalt == m_ortInhalt && !m_ort->text().isEmpty())
        return;
    m_ortInhalt = inhalt;
    m_ort->setText(FeldOrtText(karte, seite, pos));
}

void TStatusLeiste::feldErneuern(const TKarte &karte)
{
    // Page 0 means the pointer is on no page, and the label stays empty.
    if (m_seite > 0)
        feldZeigen(karte, m_seite, m_pos);
}

void TStatusLeiste::feldVerlassen()
{
    // m_ortInhalt is left as it is; the empty label alone makes the next feldZeigen write again.
    m_seite = 0;
    m_ort->clear();
}

void TStatusLeiste::feldtypZeigen(std::uint8_t code)
{
    m_feldtyp = code;
    aktuellAktualisieren();
}

void TStatusLeiste::werkzeugZeigen(const QString &werkzeug)
{
    m_werkzeug = werkzeug;
    aktuellAktualisieren();
}

void TStatusLeiste::setAuswahlGroesse(int spalten, int zeilen)
{
    // A zero or negative size in either direction clears the text and hides the label.
    const bool zeigen = spalten > 0 && zeilen > 0;
    m_auswahl->setText(zeigen ? QStringLiteral("Auswahl %1 × %2 Felder").arg(spalten).arg(zeilen) : QString());
    m_auswahl->setVisible(zeigen);
}

void TStatusLeiste::aktuellAktualisieren()
{
    // Tile code and tool are both kept in members, so either slot can rebuild the whole text.
    QString text = FeldtypText(m_feldtyp);
    if (!m_werkzeug.isEmpty())
        text += kTrenner + m_werkzeug;
    m_aktuell->setText(text);
}

void TStatusLeiste::kantenAutomatischZeigen(bool an)
{
    m_kantenAutomatisch = an;
    kantenAktualisieren();
}

void TStatusLeiste::kantenFehlerZeigen(int anzahl)
{
    m_kantenFehler = anzahl;
    kantenAktualisieren();
}

QString TStatusLeiste::rettungText() const
{
    return m_rettung->isHidden() ? QString() : m_rettung->text();
}

void TStatusLeiste::rettungsFehlerZeigen(const QString &fehler)
{
    // The text is set even for an empty reason; the label is then hidden, and rettungText reports
    // an empty string.
    m_rettung->setText(QStringLiteral("Keine Rettungskopie: %1").arg(fehler));
    m_rettung->setToolTip(m_rettung->text());
    m_rettung->setVisible(!fehler.isEmpty());
}

void TStatusLeiste::kantenAktualisieren()
{
    QString text = m_kantenAutomatisch ? QStringLiteral("Kanten: an") : QStringLiteral("Kanten: aus");
    // A negative count means the faults are not shown; 0 is still written out as "0 Kantenfehler".
    if (m_kantenFehler >= 0)
        text += kTrenner + QStringLiteral("%1 Kantenfehler").arg(m_kantenFehler);
    m_kanten->setText(text);
}

QString TStatusLeiste::spiegelungText() const
{
    return m_spiegelung->isHidden() ? QString() : m_spiegelung->text();
}

void TStatusLeiste::spiegelungZeigen(const QString &name)
{
    // As with the recovery label, an empty name leaves a text behind but hides the label.
    m_spiegelung->setText(QStringLiteral("Spiegelung: %1").arg(name));
    m_spiegelung->setVisible(!name.isEmpty());
}
