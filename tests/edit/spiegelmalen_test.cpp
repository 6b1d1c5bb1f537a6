#include "ablagebefehle.h"
#include "editierstand.h"
#include "feldformen.h"
#include "feldecken.h"
#include "feldformen.h"
#include "kantenpinsel.h"
#include "kantenfehler.h"
#include "karteneigenschaften.h"
#include "kartendokument.h"
#include "maler.h"
#include "spiegelung.h"
#include "symmetrisch.h"
#include "zwischenablage.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Why the map is not exactly symmetric under `spiegelung`: the first field
// whose image does not show its mirrored corners (or, for a tile of one
// terrain, the same tile).
QString asymmetrie(const TKarte &karte, Spiegelung spiegelung)
{
    const FeldRaster raster(karte);
    const auto code = [&](QPoint z) {
        const auto ort = raster.ort(z);
        return karte.Felder[ort->seite][std::size_t(ort->feld)];
    };
    for (int y = 0; y < raster.groesse().height(); ++y)
        for (int x = 0; x < raster.groesse().width(); ++x)
            for (const Spiegelbild &bild : SpiegelbilderVon(raster, {x, y}, spiegelung)) {
                const std::uint8_t quelle = code({x, y});
                const std::uint8_t ziel = code(bild.zelle);
                if (FeldEcken(ziel) != GespiegelteEcken(FeldEcken(quelle), bild)
                    || (FeldEcken(quelle).einheitlich() && ziel != quelle))
                    return QStringLiteral("%1,%2 (%3) against %4,%5 (%6)")
                        .arg(x).arg(y).arg(quelle).arg(bild.zelle.x()).arg(bild.zelle.y()).arg(ziel);
            }
    return {};
}

} // namespace

class SpiegelMalenTest : public QObject
{
    Q_OBJECT

private slots:
    // Random strokes of water, sand, meadow, trees and street, with the
    // brush and as areas, Zufall on or off: the map stays consistent and
    // exactly symmetric, and each stroke is one undo step. A page has an odd
    // number of rows, so on 1 and 9 pages the middle row of fields is its
    // own image; on 3, 7 and 14 pages some images fall on missing pages, so
    // fields beside them have no image while their neighbours do.
    void strokesStaySymmetric_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<bool>("zufall");
        QTest::addColumn<int>("seiten");
        for (const int seiten : {4, 1, 3, 7, 9, 14})
            for (const char *modus : {"links-rechts", "oben-unten", "vierfach", "punkt"})
                for (bool zufall : {false, true})
                    QTest::addRow("%s%s, %d pages", modus, zufall ? ", Zufall" : "", seiten)
                        << modus << zufall << seiten;
    }

    void strokesStaySymmetric()
    {
        QFETCH(QString, modus);
        QFETCH(bool, zufall);
        QFETCH(int, seiten);
        KartenDokument dokument;
        dokument.neu({QStringLiteral("Spiegel"), 60, std::uint8_t(seiten)});
        EditierStand stand;
        stand.setSpiegelung(*SpiegelungZuName(modus));
        stand.setZufall(zufall);
        Maler maler(dokument, stand);
        const FeldRaster raster(dokument.karte());
        QRandomGenerator zufallsquelle(29);
        const std::uint8_t codes[] = {22, 51, 1, 7, 100, 22, 51};
        for (int strich = 0; strich < 60; ++strich) {
            stand.setFeldtyp(codes[zufallsquelle.bounded(int(std::size(codes)))]);
            const QPoint start(zufallsquelle.bounded(raster.groesse().width()),
                               zufallsquelle.bounded(raster.groesse().height()));
            const bool flaeche = zufallsquelle.bounded(3) == 0;
            // A brush of any size and shape, or an area of 4 x 4.
            std::vector<QPoint> zellen;
            const int groesse = 1 + zufallsquelle.bounded(9);
            const PinselForm form = zufallsquelle.bounded(2) ? PinselForm::Rund : PinselForm::Eckig;
            for (const QPoint zelle : flaeche ? RechteckZellen(raster, QRect(start, QSize(4, 4)))
                                              : PinselAbdruck(start, groesse, form))
                if (raster.ort(zelle))
                    zellen.push_back(zelle);
            stand.druckBeginnen();
            FeldEntwurf entwurf(dokument.karte());
            maler.malen(entwurf, zellen, flaeche ? Malart::Flaeche : Malart::Pinsel);
            maler.eintragen(entwurf, KartenDokument::malenText());
            stand.druckBeenden();
            maler.neueVarianten();
        }
        QVERIFY(KantenFehler(dokument.karte()).empty());
        QCOMPARE(asymmetrie(dokument.karte(), stand.spiegelung()), QString());
    }

    // A piece of a lake, water reaching its right and bottom rim, pasted
    // near a corner (the source part or an image's) or across the centre,
    // where its images overlap: all images are laid, the borders fitted,
    // the map stays symmetric, and one undo a step brings the map back.
    void pasteLaysEveryImage_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<QString>("ort");
        for (const char *modus : {"aus", "links-rechts", "oben-unten", "vierfach", "punkt"})
            for (const char *ort : {"oben links", "unten rechts", "mitte"})
                QTest::addRow("%s, %s", modus, ort) << modus << ort;
    }

    void pasteLaysEveryImage()
    {
        QFETCH(QString, modus);
        QFETCH(QString, ort);
        TKarte see;
        StandardGroesseSetzen(see, 1);
        const FeldRaster seeRaster(see);
        FeldEntwurf seeEntwurf(see);
        PinselMalen(seeEntwurf, seeRaster, RechteckZellen(seeRaster, QRect(4, 3, 3, 2)), 22, true);
        const KartenStueck stueck = StueckKopieren(seeEntwurf, seeRaster, QRect(3, 2, 4, 3));
        Zwischenablage::ablegen(stueck);

        KartenDokument dokument;
        dokument.neu({QStringLiteral("Spiegel"), 60, 4});
        const TKarte vorher = dokument.karte();
        const FeldRaster raster(dokument.karte());
        const QSize groesse = raster.groesse();
        const QPoint ziel = ort == u"oben links"     ? QPoint(1, 1)
                          : ort == u"unten rechts" ? QPoint(groesse.width() - 6, groesse.height() - 5)
                                                   : QPoint(groesse.width() / 2 - 2, groesse.height() / 2 - 1);
        EditierStand stand;
        stand.setSpiegelung(*SpiegelungZuName(modus));
        stand.setKantenAutomatisch(true);
        Maler maler(dokument, stand);
        AblageBefehle ablage(maler, stand);
        QVERIFY(ablage.einfuegen());
        const std::vector<VorschauFeld> vorschau = ablage.vorschau(dokument.karte(), ziel);
        ablage.ablegen(dokument.karte(), ziel);

        const TKarte &karte = dokument.karte();
        QVERIFY(KantenFehler(karte).empty());
        QCOMPARE(asymmetrie(karte, stand.spiegelung()), QString());
        const auto code = [&](QPoint z) { return karte.Felder[raster.ort(z)->seite][std::size_t(raster.ort(z)->feld)]; };
        // The preview shows every change.
        std::size_t geaendert = 0;
        for (std::size_t seite = 0; seite < karte.Felder.size(); ++seite)
            for (std::size_t feld = 0; feld < karte.Felder[seite].size(); ++feld)
                geaendert += karte.Felder[seite][feld] != vorher.Felder[seite][feld];
        QCOMPARE(vorschau.size(), geaendert);
        // Away from the axes every image shows the piece's water.
        if (ort != u"mitte")
            for (int y = 0; y < stueck.groesse.height(); ++y)
                for (int x = 0; x < stueck.groesse.width(); ++x)
                    if (stueck.code({x, y}) == 22)
                        for (const Spiegelbild &bild : SpiegelbilderVon(raster, ziel + QPoint(x, y), stand.spiegelung()))
                            QCOMPARE(code(bild.zelle), std::uint8_t(22));
        // Turning the laid piece a quarter leaves meadow where it was; its
        // images turn with it.
        ablage.auswahlAbbilden(karte, QRect(ziel, stueck.groesse), Abbildung::Drehung);
        QVERIFY(KantenFehler(karte).empty());
        QCOMPARE(asymmetrie(karte, stand.spiegelung()), QString());
        QCOMPARE(dokument.verlauf().count(), 2);
        dokument.verlauf().undo();
        dokument.verlauf().undo();
        QVERIFY(karte.Felder == vorher.Felder);
    }

    // An edge tile painted without the edge brush lands turned at each image.
    void edgeTileIsTurnedAtItsImages()
    {
        KartenDokument dokument;
        dokument.neu({QStringLiteral("Spiegel"), 60, 4});
        EditierStand stand;
        stand.setSpiegelung(Spiegelung::Vierfach);
        stand.setKantenAutomatisch(false);
        stand.setFeldtyp(33);   // Ufer oben links
        Maler maler(dokument, stand);
        FeldEntwurf entwurf(dokument.karte());
        const QPoint zelle(20, 15);   // in the bottom-right quarter
        maler.malen(entwurf, std::vector<QPoint>{zelle}, Malart::Pinsel);
        maler.eintragen(entwurf, KartenDokument::malenText());
        const FeldRaster raster(dokument.karte());
        const auto code = [&](QPoint z) {
            const auto ort = raster.ort(z);
            return dokument.karte().Felder[ort->seite][std::size_t(ort->feld)];
        };
        QCOMPARE(code(zelle), std::uint8_t(33));
        QCOMPARE(code({11, 15}), std::uint8_t(35));   // Ufer oben rechts
        QCOMPARE(code({20, 6}), std::uint8_t(37));    // Ufer unten links
        QCOMPARE(code({11, 6}), std::uint8_t(39));    // Ufer unten rechts
        QCOMPARE(asymmetrie(dokument.karte(), Spiegelung::Vierfach), QString());
    }

    // The after-the-fact way: a map begun without a mode, with a lake
    // across the horizontal middle of one page, becomes symmetric and
    // consistent in one step.
    void symmetrischErgaenzenMakesTheMapSymmetric_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<int>("seiten");
        for (const char *modus : {"links-rechts", "oben-unten", "vierfach", "punkt"})
            for (int seiten : {1, 4})
                QTest::addRow("%s, %d pages", modus, seiten) << modus << seiten;
    }

    void symmetrischErgaenzenMakesTheMapSymmetric()
    {
        QFETCH(QString, modus);
        QFETCH(int, seiten);
        KartenDokument dokument;
        dokument.neu({QStringLiteral("Spiegel"), 60, std::uint8_t(seiten)});
        EditierStand stand;
        stand.setFeldtyp(22);
        Maler maler(dokument, stand);
        FeldEntwurf entwurf(dokument.karte());
        std::vector<QPoint> see;
        for (int y = 3; y < 8; ++y)
            for (int x = 2; x < 6; ++x)
                see.emplace_back(x, y);
        maler.malen(entwurf, see, Malart::Flaeche);
        stand.setFeldtyp(7);
        maler.malen(entwurf, std::vector<QPoint>{{9, 2}, {14, 9}}, Malart::Pinsel);
        maler.eintragen(entwurf, KartenDokument::malenText());
        const Spiegelung spiegelung = *SpiegelungZuName(modus);
        const int schritte = dokument.verlauf().count();
        QVERIFY(dokument.felderSetzen(QStringLiteral("Symmetrisch ergänzen"),
                                      SymmetrischErgaenzt(dokument.karte(), spiegelung)));
        QCOMPARE(dokument.verlauf().count(), schritte + 1);
        QVERIFY(KantenFehler(dokument.karte()).empty());
        QCOMPARE(asymmetrie(dokument.karte(), spiegelung), QString());
    }
};

QTEST_MAIN(SpiegelMalenTest)
#include "spiegelmalen_test.moc"
