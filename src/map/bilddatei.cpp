/*
 * Turns a map, or a preview of it, into picture bytes and writes them out: KartenBild or
 * KartenVorschau draws the picture, BildDaten encodes it as PNG or BMP, and DateiErsetzen gets the
 * bytes as one block. Full pictures take their format from the file name, and previews are always
 * PNG.
 */
#include "bilddatei.h"

#include "dateiersetzen.h"
#include "kartenbild.h"
#include "pngdaten.h"

#include <QBuffer>
#include <QFileInfo>

QByteArray BildDaten(const QImage &bild, BildFormat format)
{
    // A null picture is refused here, so an empty picture never reaches the file.
    if (bild.isNull())
        throw AppError(QStringLiteral("Die Karte hat kein Bild"));
    if (format == BildFormat::Png)
        return PngDaten(bild);
    // Qt writes an indexed picture as an 8-bit BMP with its palette, like the
    // tile sheets, and any other as 24 bits.
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "BMP"))
        throw AppError(QStringLiteral("Das Bild konnte nicht kodiert werden"));
    return daten;
}

void KartenBildSchreiben(const TKarte &karte, const QString &dateiName, double massstab)
{
    // The extension is checked before KartenBild runs, so an unknown name costs no drawing.
    const std::optional<BildFormat> format = BildFormatFuerName(dateiName);
    if (!format)
        throw AppError(QStringLiteral("Bilder werden als .png oder .bmp geschrieben, nicht als %1")
                           .arg(QFileInfo(dateiName).fileName()));
    DateiErsetzen(dateiName, BildDaten(KartenBild(karte, massstab), *format));
}

void VorschauSchreiben(const TKarte &karte, const QString &dateiName, int laengereSeite)
{
    DateiErsetzen(dateiName, BildDaten(KartenVorschau(karte, laengereSeite), BildFormat::Png));
}
