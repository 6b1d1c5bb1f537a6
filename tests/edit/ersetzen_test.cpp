/*
 * Table-driven tests of Ersetzen, which swaps one field code, or optionally its whole family of
 * look-alikes, for a new code across the map or inside a rectangle of cells. It records the
 * changes in a FeldEntwurf and returns how many fields it replaced. Each row builds a one-page
 * meadow and writes the listed fields. It may lay a sand block whose borders KantenReparieren
 * draws, so the map starts without edge faults. It then runs the replacement, copies the draft
 * into the map and compares the listed fields.
 */
#include "ersetzen.h"
#include "feldformen.h"
#include "kantenfehler.h"
#include "kantenpinsel.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// "page:field=code" ... into the map, or compared with it.
QStringList felderVon(const QString &liste)
{
    // An empty string yields an empty list, so rows that set or check nothing loop zero times.
    return liste.split(' ', Qt::SkipEmptyParts);
}

void uebernehmen(TKarte &karte, const FeldEntwurf &entwurf)
{
    // The tests read results from TKarte, so each change recorded in the draft is copied into the
    // map's fields here.
    for (const FeldCode &feld : entwurf.aenderungen())
        karte.Felder[feld.seite][feld.feld] = feld.code;
}

} // namespace

class ErsetzenTest : public QObject
{
    Q_OBJECT

private slots:
    // One page of meadow with a few fields set and a block of sand (drawn
    // with its borders), then one replacement.
    void replace_data()
    {
        QTest::addColumn<QString>("felder");
        QTest::addColumn<QRect>("sand");       // cells of plain sand before the borders are drawn
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("familie");
        QTest::addColumn<QRect>("bereich");    // cells; empty: the whole map
        QTest::addColumn<int>("neu");
        QTest::addColumn<bool>("kanten");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("danach");

        QTest::newRow("one code") << "1:1=7 1:2=10 1:3=7" << QRect() << 7 << false << QRect() << 13 << false << 2
                                  << "1:1=13 1:2=10 1:3=13";
        QTest::newRow("its look-alikes too") << "1:1=7 1:2=10 1:3=7" << QRect() << 7 << true << QRect() << 13 << false
                                             << 3 << "1:1=13 1:2=13 1:3=13";
        // A fresh page has 176 fields. Replacing code 1 with its family reaches all 176, including
        // the fields set to 0, 3 and 2.
        QTest::newRow("the start-up meadow codes are one family")
            << "1:1=0 1:2=3 1:3=2" << QRect() << 1 << true << QRect() << 4 << false << 176 << "1:1=4 1:2=4 1:176=4";
        // QRect(0, 0, 2, 2) covers cells 0..1 in both axes. Field 1 lies inside and field 20
        // outside, so only one of the two 7s is replaced.
        QTest::newRow("only in the selection") << "1:1=7 1:20=7" << QRect() << 7 << false << QRect(0, 0, 2, 2) << 14
                                               << false << 1 << "1:1=14 1:20=7";
        QTest::newRow("nothing found") << "" << QRect() << 22 << true << QRect() << 51 << true << 0 << "1:1=1";
        // The count of 9 shows that only nine fields of the 5×5 block still hold code 51 once its
        // borders are drawn.
        QTest::newRow("sand to water with edges: shores replace the sand borders")
            << "" << QRect(5, 3, 5, 5) << 51 << false << QRect() << 22 << true << 9 << "1:72=22 1:88=22 1:104=22";
        QTest::newRow("sand to water without edges") << "" << QRect(5, 3, 5, 5) << 51 << false << QRect() << 22 << false
                                                     << 9 << "1:72=22 1:88=22 1:104=22";
        QTest::newRow("a tree into sand with edges: grass borders round it")
            << "" << QRect(5, 3, 5, 5) << 51 << false << QRect(7, 5, 1, 1) << 7 << true << 1 << "1:88=7";
    }

    void replace()
    {
        QFETCH(QString, felder);
        QFETCH(QRect, sand);
        QFETCH(int, code);
        QFETCH(bool, familie);
        QFETCH(QRect, bereich);
        QFETCH(int, neu);
        QFETCH(bool, kanten);
        auto karte = std::make_unique<TKarte>();
        // One standard page; field indices in the rows refer to page 1.
        StandardGroesseSetzen(*karte, 1);
        for (const QString &feld : felderVon(felder)) {
            const QStringList teile = feld.split(QRegularExpression("[:=]"));
            // Entries have the form "page:field=code", and splitting on either ':' or '=' gives
            // the three numbers.
            karte->Felder[teile[0].toInt()][teile[1].toInt()] = std::uint8_t(teile[2].toInt());
        }
        const FeldRaster raster(*karte);
        if (!sand.isEmpty()) {
            for (const QPoint zelle : RechteckZellen(raster, sand))
                karte->Felder[1][raster.ort(zelle)->feld] = 51;
            FeldEntwurf entwurf(*karte);
            KantenReparieren(entwurf, raster);
            uebernehmen(*karte, entwurf);
            // The map must start free of edge faults, so any fault found later comes from the
            // replacement.
            QVERIFY(KantenFehler(*karte).empty());
        }

        FeldEntwurf entwurf(*karte);
        // QTEST compares Ersetzen's count with the row's "anzahl" column.
        QTEST(Ersetzen(entwurf, raster, {std::uint8_t(code), familie}, std::uint8_t(neu), kanten, bereich), "anzahl");
        uebernehmen(*karte, entwurf);
        QFETCH(QString, danach);
        for (const QString &feld : felderVon(danach)) {
            const QStringList teile = feld.split(QRegularExpression("[:=]"));
            QCOMPARE(int(karte->Felder[teile[0].toInt()][teile[1].toInt()]), teile[2].toInt());
        }
        // With edges the map must stay consistent. Without them, a replaced sand block must leave
        // faults, which shows that the kanten flag really changes the result.
        if (kanten)
            QVERIFY(KantenFehler(*karte).empty());
        else if (!sand.isEmpty())
            QVERIFY(!KantenFehler(*karte).empty());
    }
};

QTEST_GUILESS_MAIN(ErsetzenTest)
#include "ersetzen_test.moc"
