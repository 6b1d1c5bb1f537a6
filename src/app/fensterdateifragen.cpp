/*
 * Implements DateiFragen for the main window by turning each question of the file flow into a
 * modal message box, a file dialog or the properties dialog, and each notice into a status-bar
 * message. fragen dispatches on the Frage kind and reduces every box to Ja, Nein or Abbrechen. The
 * choosing methods return an empty string or nullopt when the user cancels. The helpers in the
 * anonymous namespace build the boxes with German captions, and the destructive questions make the
 * harmless answer both the default and the Escape button.
 */
#include "fensterdateifragen.h"

#include "dateidialog.h"
#include "dateiname.h"
#include "tdialog1.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

namespace {

// Runs a file dialog from the name last chosen in it; empty when cancelled.
QString DateiWaehlen(QFileDialog &dialog)
{
    // Cancelling and accepting with no file selected both give an empty string, which the caller
    // reads as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString pfad = dialog.selectedFiles().constFirst();
    // Selecting the chosen path again makes the next showing of this same dialog start from that
    // name.
    dialog.selectFile(pfad);
    return pfad;
}

// The two dialog boxes that name their kind in the caption carry the
// program's own "OK" and "Abbrechen".
bool ErweiterungTrotzdemNehmen(QWidget *eltern, const QString &erweiterung)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warnung"),
                    QStringLiteral("Wenn Sie die Spielkarte mit der Erweiterung \"%1\" abspeichern,\n"
                                   " können Sie sie später möglicherweise nicht weiterverwenden.\n"
                                   " Fortfahren?")
                        .arg(erweiterung),
                    QMessageBox::NoButton, eltern);
    // Plain text makes the extension, which comes from a user-typed name, show literally and never
    // be read as rich text.
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    box.exec();
    // Any way of closing the box other than the OK button counts as declining, including Escape,
    // which triggers the RejectRole button.
    return box.clickedButton() == ok;
}

// A question that replaces, overwrites or discards: "Nein" is the default
// and Esc, so a hasty Enter loses nothing.
bool JaGewaehlt(QWidget *eltern, const QString &text, const QString &erlaeuterung = {})
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"), text, QMessageBox::NoButton, eltern);
    box.setTextFormat(Qt::PlainText);
    // An empty explanation leaves the box without informative text, which is the case for the
    // Replace and Reload questions.
    box.setInformativeText(erlaeuterung);
    QPushButton *ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton *nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

// Asked before Save As replaces a file other than the map's own.
bool ErsetzenBestaetigt(QWidget *eltern, const QString &pfad)
{
    // Only the file name, without its folder, appears in the question.
    return JaGewaehlt(eltern, QStringLiteral("Die Datei %1 ist bereits vorhanden.\nSoll sie ersetzt werden?")
                                  .arg(QFileInfo(pfad).fileName()));
}

bool DirektSchreibenBestaetigt(QWidget *eltern)
{
    return JaGewaehlt(eltern, QStringLiteral("Der Ordner ist schreibgeschützt. Die Datei direkt überschreiben?"),
                      QStringLiteral("Die Datei wird dabei nicht als Ganzes ersetzt: bricht das Schreiben ab, "
                                     "etwa bei vollem Datenträger, bleibt sie unvollständig zurück. Eine "
                                     "Sicherungskopie kann in diesem Ordner nicht angelegt werden."));
}

void KeineKarteMelden(QWidget *eltern, const QString &pfad)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                    QStringLiteral("Die Datei %1 ist entweder beschädigt oder enthält keine gültige Spielkarte!")
                        .arg(QFileInfo(pfad).fileName()),
                    QMessageBox::NoButton, eltern);
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

// Another program or editor wrote the map's file since it was read or saved.
DateiFragen::Antwort AussenGeaendertFragen(QWidget *eltern, const QString &pfad)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Bestätigen"),
                    QStringLiteral("Die Datei wurde außerhalb von Zendaro geändert. Überschreiben verwirft die "
                                   "Änderungen in der Datei %1.")
                        .arg(QFileInfo(pfad).fileName()),
                    QMessageBox::NoButton, eltern);
    box.setTextFormat(Qt::PlainText);
    // There are three answers: overwriting maps to Ja, saving as a new file maps to Nein, and
    // Abbrechen or closing the box maps to Abbrechen.
    QPushButton *ueberschreiben = box.addButton(QStringLiteral("&Überschreiben"), QMessageBox::DestructiveRole);
    QPushButton *neu = box.addButton(QStringLiteral("Als &neue Datei speichern"), QMessageBox::AcceptRole);
    QPushButton *abbrechen = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    // Enter chooses saving as a new file, so the outside changes survive a hasty keypress, and
    // Escape cancels.
    box.setDefaultButton(neu);
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == ueberschreiben)
        return DateiFragen::Antwort::Ja;
    return box.clickedButton() == neu ? DateiFragen::Antwort::Nein : DateiFragen::Antwort::Abbrechen;
}

bool NeuLadenBestaetigt(QWidget *eltern, const QString &pfad)
{
    return JaGewaehlt(eltern, QStringLiteral("Die Datei %1 wurde außerhalb von Zendaro geändert. Neu laden?")
                                  .arg(QFileInfo(pfad).fileName()));
}

// Folds a yes/no box into the three-way answer. The boxes that pass through here never yield
// Abbrechen.
DateiFragen::Antwort JaNein(bool ja)
{
    return ja ? DateiFragen::Antwort::Ja : DateiFragen::Antwort::Nein;
}

} // namespace

DateiFragen::Antwort FensterDateiFragen::fragen(Frage frage, const QString &pfad)
{
    switch (frage) {
    case Frage::Speichern: {
        // The save prompt uses the standard Yes, No and Cancel buttons. Any other result,
        // including closing the box, becomes Abbrechen.
        QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"),
                        QStringLiteral("Sollen die Änderungen in der Karte gespeichert werden?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &m_fenster);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Antwort::Ja;
        case QMessageBox::No:
            return Antwort::Nein;
        default:
            return Antwort::Abbrechen;
        }
    }
    case Frage::Ersetzen:
        return JaNein(ErsetzenBestaetigt(&m_fenster, pfad));
    case Frage::Erweiterung:
        // The beep sounds before the warning, and the extension shown in the warning is taken from
        // the path by DateiErweiterung.
        QApplication::beep();
        return JaNein(ErweiterungTrotzdemNehmen(&m_fenster, DateiErweiterung(pfad)));
    case Frage::DirektSchreiben:
        return JaNein(DirektSchreibenBestaetigt(&m_fenster));
    case Frage::AussenGeaendert:
        return AussenGeaendertFragen(&m_fenster, pfad);
    case Frage::NeuLaden:
        return JaNein(NeuLadenBestaetigt(&m_fenster, pfad));
    }
    // Reached only for a Frage value outside the listed cases, and that value answers as a cancel.
    return Antwort::Abbrechen;
}

QString FensterDateiFragen::oeffnenWaehlen()
{
    return DateiWaehlen(*m_oeffnen);
}

QString FensterDateiFragen::speichernWaehlen()
{
    return DateiWaehlen(*m_speichern);
}

std::optional<KartenEigenschaften> FensterDateiFragen::eigenschaftenWaehlen(bool neueKarte)
{
    // For a new map the dialog is first reset to a map named "Unbenannt". Otherwise it is shown
    // without that reset.
    if (neueKarte)
        m_eigenschaften.FuerNeueKarte(QStringLiteral("Unbenannt"));
    if (m_eigenschaften.exec() != QDialog::Accepted)
        return std::nullopt;
    // The properties are returned only when the dialog is accepted. Cancelling gives nullopt.
    return m_eigenschaften.Eigenschaften();
}

void FensterDateiFragen::keineKarte(const QString &pfad)
{
    KeineKarteMelden(&m_fenster, pfad);
}

void FensterDateiFragen::hinweisen(const QString &text)
{
    // Without a timeout, the text stays until another message replaces it or it is cleared.
    m_status.showMessage(text);
}
