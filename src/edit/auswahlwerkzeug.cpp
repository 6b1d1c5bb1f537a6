/*
 * The selection tool is a frame tool whose release keeps the dragged frame in place as the
 * selection.
 */
#include "auswahlwerkzeug.h"

#include "helpcontexts.h"
#include "werkzeugsteuerung.h"

AuswahlWerkzeug::AuswahlWerkzeug(Werkzeugsteuerung &steuerung)
    : RahmenWerkzeug({QStringLiteral("Auswahl"), QStringLiteral("Auswahl"), QStringLiteral("&Auswahl"),
                      QKeySequence(Qt::Key_S), HilfeKontext::Auswahl},
                     steuerung)
{
}

void AuswahlWerkzeug::loslassen(Werkzeugsteuerung &steuerung)
{
    // Stores the frame dragged so far back into the control with true, so that it stays as the
    // selection after the release.
    steuerung.setRahmen(steuerung.rahmen(), true);
}
