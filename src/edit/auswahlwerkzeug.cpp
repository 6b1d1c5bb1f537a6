#include "auswahlwerkzeug.h"

#include "helpcontexts.h"
#include "werkzeugsteuerung.h"

AuswahlWerkzeug::AuswahlWerkzeug(QObject *parent)
    : RahmenWerkzeug({QStringLiteral("Auswahl"), QStringLiteral("Auswahl"), QStringLiteral("&Auswahl"), 18,
                      QKeySequence(Qt::Key_S), HilfeKontext::Auswahl},
                     parent)
{
}

void AuswahlWerkzeug::loslassen(Werkzeugsteuerung &steuerung)
{
    steuerung.setRahmen(steuerung.rahmen(), true);
}
