#include "editierstand.h"
#include "feldformen.h"
#include "kantenfehler.h"
#include "kartendatei.h"
#include "kartendokument.h"
#include "werkzeugsteuerung.h"

#include <QAction>

#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A document of meadow pages and the tools over it.
struct Werkbank
{
    KartenDokument dokument;
    EditierStand stand;
    Werkzeugsteuerung werkzeuge{dokument, stand};

    explicit Werkbank(int seiten) { dokument.neu({QString(), 0, std::uint8_t(seiten)}); }

    TKarte &karte() { return dokument.karteFuerBefehle(); }

    // The pointer with `code` as the current tile.
    void druecken(QPoint kartenPixel, int code)
    {
        stand.setFeldtyp(std::uint8_t(code));
        werkzeuge.druecken(kartenPixel);
    }
    void bewegen(QPoint kartenPixel, int code)
    {
        stand.setFeldtyp(std::uint8_t(code));
        werkzeuge.bewegen(kartenPixel);
    }
    void waehlen(QStringView id) { werkzeuge.aktion(id)->trigger(); }

    // Centre of a field in map pixels.
    QPoint punkt(int seite, int feld) const
    {
        const FeldRaster raster(dokument.karte());
        return raster.pixel(raster.zelle({std::uint8_t(seite), feld})).center();
    }

    int anzahl(int seite, std::uint8_t code) const
    {
        const auto &felder = dokument.karte().Felder[seite];
        return int(std::count(felder.begin() + 1, felder.begin() + 177, code));
    }

    QStringList schritte()
    {
        QStringList namen;
        for (int i = 0; i < dokument.verlauf().count(); ++i)
            namen << dokument.verlauf().text(i);
        return namen;
    }

    QByteArray datei()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("k.map"));
        DateiSchreiben(dokument.karte(), pfad, dokument.karte().KartenName);
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The cells a preview covers.
QRect umfangZellen(const FeldRaster &raster, const std::vector<VorschauFeld> &felder)
{
    QRect zellen;
    for (const VorschauFeld &feld : felder)
        zellen |= QRect(raster.zelleBei(feld.pixel.center()), QSize(1, 1));
    return zellen;
}

// Percent of the fields per tile code.
using Anteile = QMap<int, int>;

} // namespace

class WerkzeugsteuerungTest : public QObject
{
    Q_OBJECT

private slots:
    // Two reported positions five fields apart paint all six fields, and a
    // stroke runs on into the page beside: one step for the whole stroke.
    void strokesPaintTheWholeLine()
    {
        Werkbank w(4);
        w.stand.setKantenAutomatisch(false);
        w.druecken(w.punkt(1, 20), 51);
        w.bewegen(w.punkt(1, 25), 51);
        for (int feld = 20; feld <= 25; ++feld)
            QCOMPARE(int(w.karte().Felder[1][feld]), 51);
        QCOMPARE(w.anzahl(1, 51), 6);
        // On across the seam into page 2, past its first fields.
        w.bewegen(w.punkt(2, 20), 51);
        w.werkzeuge.loslassen(w.punkt(2, 20));
        QCOMPARE(w.anzahl(1, 51), 13);
        QCOMPARE(w.anzahl(2, 51), 4);
        QCOMPARE(w.schritte(), QStringList{"Malen"});
        // Beyond every page nothing is painted, and moves after the release
        // paint nothing.
        w.druecken(QPoint(-30, -30), 51);
        w.werkzeuge.loslassen(QPoint(-30, -30));
        w.bewegen(w.punkt(3, 1), 51);
        QCOMPARE(w.schritte(), QStringList{"Malen"});
    }

    // A press at page pixel X < 1 or Y < 1 paints nothing, so a move there
    // paints nothing either and shows no preview: the line goes on from the
    // last field painted once the pointer is inside again.
    void ersteZeileUndSpalteMalenNichts_data()
    {
        QTest::addColumn<QPoint>("von");   // page pixels of page 1
        QTest::addColumn<QPoint>("nach");
        QTest::addColumn<int>("ungemalt"); // field of page 1 under `nach`
        QTest::newRow("up to the top row") << QPoint(340, 45) << QPoint(340, 0) << 9;
        QTest::newRow("left to the first column") << QPoint(45, 100) << QPoint(0, 100) << 33;
        QTest::newRow("into the corner") << QPoint(45, 45) << QPoint(0, 0) << 1;
    }

    void ersteZeileUndSpalteMalenNichts()
    {
        QFETCH(QPoint, von);
        QFETCH(QPoint, nach);
        QFETCH(int, ungemalt);
        Werkbank w(1);
        w.stand.setKantenAutomatisch(false);
        w.bewegen(nach, 51);
        QVERIFY(w.werkzeuge.vorschau().empty());
        w.bewegen(von, 51);
        QVERIFY(!w.werkzeuge.vorschau().empty());
        w.bewegen(nach, 51);
        QVERIFY(w.werkzeuge.vorschau().empty());
        w.druecken(von, 51);
        w.bewegen(nach, 51);
        w.werkzeuge.loslassen(nach);
        QCOMPARE(int(w.karte().Felder[1][ungemalt]), 1);
        QCOMPARE(w.anzahl(1, 51), 1);
        // One pixel further in, the field is painted.
        w.druecken(von, 51);
        w.werkzeuge.loslassen(nach + QPoint(nach.x() == 0 ? 1 : 0, nach.y() == 0 ? 1 : 0));
        QCOMPARE(int(w.karte().Felder[1][ungemalt]), 51);
    }

    // Fill and rectangle are one step each; the rectangle outlines while it
    // is dragged and fills only what lies on the map.
    void fillAndRectangle()
    {
        Werkbank w(4);
        w.waehlen(u"Fuellen");
        w.druecken(w.punkt(4, 1), 22);
        w.werkzeuge.loslassen(w.punkt(4, 1));
        QCOMPARE(w.anzahl(1, 22) + w.anzahl(2, 22) + w.anzahl(3, 22) + w.anzahl(4, 22), 704);
        QCOMPARE(w.schritte(), QStringList{"Füllen"});

        w.waehlen(u"Rechteck");
        QSignalSpy neuZeichnen(&w.werkzeuge, &Werkzeugsteuerung::ueberlagerungGeaendert);
        w.druecken(w.punkt(4, 176) + QPoint(-80, -80), 1);
        w.bewegen(QPoint(5000, 5000), 1);
        QCOMPARE(w.werkzeuge.rahmenPixel(), QRect(1160, 760, 120, 120));
        QVERIFY(!neuZeichnen.isEmpty());
        QCOMPARE(w.anzahl(4, 1), 0);
        // While it is dragged the preview shows the fields it will change:
        // the 3 x 3 cut to the map, the shore inside its rim.
        QCOMPARE(w.werkzeuge.vorschau().size(), std::size_t(9));
        w.werkzeuge.loslassen(QPoint(5000, 5000));
        QVERIFY(!w.werkzeuge.rahmenPixel().isValid());
        QVERIFY(w.werkzeuge.vorschau().empty());
        // The rectangle keeps its size: 2 x 2 meadow in the map's corner,
        // which needs no shore, and the shore on the rectangle's rim.
        QCOMPARE(w.anzahl(4, 1), 4);
        QCOMPARE(int(w.karte().Felder[4][176 - 2 * 16 - 2]), 39);
        QCOMPARE(int(w.karte().Felder[4][176 - 3 * 16 - 3]), 22);
        QCOMPARE(w.schritte(), (QStringList{"Füllen", "Rechteck"}));
    }

    // The fill's region is what looks alike: the start-up meadow's codes
    // 0..3 are one region, a tree on it is not. The hover preview shows every
    // field the fill changes; a region too large for it is named instead.
    void fillPreviewAndStartupMeadow()
    {
        Werkbank w(1);
        for (int feld = 1; feld <= 176; ++feld)
            w.karte().Felder[1][feld] = std::uint8_t(feld % 4);
        w.karte().Felder[1][50] = 7;
        w.waehlen(u"Fuellen");
        w.bewegen(w.punkt(1, 1), 4);
        QCOMPARE(w.werkzeuge.vorschau().size(), std::size_t(175));
        w.druecken(w.punkt(1, 1), 4);
        w.werkzeuge.loslassen(w.punkt(1, 1));
        QCOMPARE(w.anzahl(1, 4), 175);
        QCOMPARE(int(w.karte().Felder[1][50]), 7);

        Werkbank gross(16);
        QSignalSpy hinweis(&gross.werkzeuge, &Werkzeugsteuerung::hinweis);
        gross.waehlen(u"Fuellen");
        gross.bewegen(gross.punkt(1, 1), 22);
        QVERIFY(gross.werkzeuge.vorschau().empty());
        QCOMPARE(hinweis.count(), 1);
        QVERIFY(hinweis.first().first().toString().contains(QStringLiteral("2816 Felder")));
    }

    // A selection reports its size, is cut to the map, and travels through
    // the clipboard into another map, landing where the pointer clicks.
    void cutAndPasteBetweenTwoMaps()
    {
        Werkbank quelle(4);
        quelle.karte().Felder[2][1] = 22;
        quelle.karte().Felder[2][2] = 100;
        quelle.waehlen(u"Auswahl");
        QSignalSpy groesse(&quelle.werkzeuge, &Werkzeugsteuerung::auswahlGroesse);
        quelle.druecken(quelle.punkt(2, 1), 1);
        quelle.bewegen(quelle.punkt(2, 18), 1);
        QCOMPARE(groesse.last().at(0).toSize(), QSize(2, 2));
        quelle.werkzeuge.loslassen(quelle.punkt(2, 18));
        QCOMPARE(quelle.werkzeuge.auswahl(), QRect(16, 0, 2, 2));
        quelle.werkzeuge.ausschneiden();
        QCOMPARE(int(quelle.karte().Felder[2][1]), 1);
        QCOMPARE(int(quelle.karte().Felder[2][2]), 1);
        QCOMPARE(quelle.schritte(), QStringList{"Ausschneiden"});

        Werkbank ziel(1);
        QVERIFY(ziel.werkzeuge.einfuegen());
        ziel.bewegen(ziel.punkt(1, 175), 1);
        // Two fields, the rest lies off the map, and the shore round the water.
        QCOMPARE(ziel.werkzeuge.vorschau().size(), std::size_t(5));
        ziel.druecken(ziel.punkt(1, 175), 1);
        QCOMPARE(int(ziel.karte().Felder[1][175]), 22);
        QCOMPARE(int(ziel.karte().Felder[1][176]), 100);
        QVERIFY(!ziel.werkzeuge.fuegtEin());

        // Esc ends the selection; delete without one does nothing.
        QVERIFY(quelle.werkzeuge.verwerfen());
        QCOMPARE(groesse.last().at(0).toSize(), QSize());
        quelle.werkzeuge.loeschen();
        QCOMPARE(quelle.schritte(), QStringList{"Ausschneiden"});
        QVERIFY(!quelle.werkzeuge.verwerfen());
    }

    // X, Y and Z on a selection turn its fields as one step that undoes to
    // the same file; a quarter turn of a 4 x 2 selection turns the rectangle
    // about its centre, moved back onto the map at the rim; with "Kanten
    // automatisch" the shores join the fields round them. On a paste they
    // turn the piece that follows the pointer before it is laid.
    void flipAndTurnSelectionAndPaste()
    {
        Werkbank w(1);
        const FeldRaster raster(w.dokument.karte());
        const auto bei = [&](QPoint zelle) { return raster.pixel(zelle).center(); };
        const auto code = [&](QPoint zelle) { return int(w.karte().Felder[1][raster.ort(zelle)->feld]); };
        w.druecken(bei({5, 4}), 22);   // a lake of two fields, shore at 4..7 x 3..5
        w.werkzeuge.loslassen(bei({6, 4}));
        w.dokument.verlauf().clear();
        const QByteArray vorher = w.datei();
        w.waehlen(u"Auswahl");
        const auto auswaehlen = [&](QRect zellen) {
            w.druecken(bei(zellen.topLeft()), 1);
            w.werkzeuge.loslassen(bei(zellen.bottomRight()));
        };

        auswaehlen(QRect(4, 3, 4, 2));
        w.werkzeuge.abbilden(Abbildung::Drehung);
        QCOMPARE(w.werkzeuge.auswahl(), QRect(5, 2, 2, 4));
        QCOMPARE(w.schritte(), QStringList{"Drehen"});
        QVERIFY(KantenFehler(w.dokument.karte()).empty());
        QVERIFY(w.datei() != vorher);
        w.dokument.verlauf().undo();
        QCOMPARE(w.datei(), vorher);
        w.dokument.verlauf().clear();

        w.stand.setKantenAutomatisch(false);
        auswaehlen(QRect(4, 3, 4, 2));
        w.werkzeuge.abbilden(Abbildung::Senkrecht);
        QCOMPARE(code({5, 3}), 22);
        QCOMPARE(w.werkzeuge.auswahl(), QRect(4, 3, 4, 2));
        w.werkzeuge.abbilden(Abbildung::Senkrecht);
        QCOMPARE(w.schritte(), (QStringList{"Senkrecht spiegeln", "Senkrecht spiegeln"}));
        QCOMPARE(w.datei(), vorher);
        w.dokument.verlauf().clear();

        // A row at the top, turned upright, keeps all its fields.
        w.karte().Felder[1][1] = 7;
        w.karte().Felder[1][5] = 100;
        auswaehlen(QRect(0, 0, 5, 1));
        w.werkzeuge.abbilden(Abbildung::Drehung);
        QCOMPARE(w.werkzeuge.auswahl(), QRect(2, 0, 1, 5));
        QCOMPARE(code({2, 0}), 7);
        QCOMPARE(code({2, 4}), 100);
        QCOMPARE(code({0, 0}), 1);
        QCOMPARE(code({4, 0}), 1);

        w.stand.setKantenAutomatisch(true);
        auswaehlen(QRect(4, 3, 4, 3));
        w.werkzeuge.kopieren();
        const KartenStueck see = StueckKopieren(FeldEntwurf(w.dokument.karte()), raster, QRect(4, 3, 4, 3));
        QSignalSpy einfuegen(&w.werkzeuge, &Werkzeugsteuerung::einfuegenGewechselt);
        QVERIFY(w.werkzeuge.einfuegen());
        QVERIFY(w.werkzeuge.kannAbbilden());
        w.werkzeuge.bewegen(bei({10, 5}));
        QCOMPARE(w.werkzeuge.vorschau().size(), std::size_t(12));
        w.werkzeuge.abbilden(Abbildung::Drehung);
        QCOMPARE(w.werkzeuge.vorschau().size(), std::size_t(12));
        QCOMPARE(umfangZellen(raster, w.werkzeuge.vorschau()), QRect(10, 5, 3, 4));
        w.werkzeuge.druecken(bei({10, 5}));
        QCOMPARE(StueckKopieren(FeldEntwurf(w.dokument.karte()), raster, QRect(10, 5, 3, 4)),
                 StueckAbgebildet(see, Abbildung::Drehung));
        QCOMPARE(w.schritte().last(), QStringLiteral("Einfügen"));
        QVERIFY(KantenFehler(w.dokument.karte()).empty());
        QCOMPARE(einfuegen.size(), 2);
        QCOMPARE(einfuegen.last().at(0).toBool(), false);
    }

    // Every use of a tool is one step, and undoing it gives back the file
    // as it was, byte for byte.
    void everyStepUndoesToTheSameFile()
    {
        Werkbank w(4);
        w.karte().Felder[1][40] = 87;
        w.karte().Felder[3][1] = 22;
        const QByteArray vorher = w.datei();
        const std::pair<const char *, std::function<void(Werkbank &)>> schritte[] = {
            {"Malen", [](Werkbank &b) {
                 b.druecken(b.punkt(1, 40), 22);
                 b.bewegen(b.punkt(2, 60), 22);
                 b.werkzeuge.loslassen(b.punkt(2, 60));
             }},
            {"Füllen", [](Werkbank &b) {
                 b.waehlen(u"Fuellen");
                 b.druecken(b.punkt(3, 100), 51);
             }},
            {"Rechteck", [](Werkbank &b) {
                 b.waehlen(u"Rechteck");
                 b.druecken(b.punkt(1, 100), 7);
                 b.werkzeuge.loslassen(b.punkt(4, 20));
             }},
            {"Löschen", [](Werkbank &b) {
                 b.waehlen(u"Auswahl");
                 b.druecken(b.punkt(1, 20), 1);
                 b.werkzeuge.loslassen(b.punkt(3, 60));
                 b.werkzeuge.loeschen();
             }},
            {"Einfügen", [](Werkbank &b) {
                 b.waehlen(u"Auswahl");
                 b.druecken(b.punkt(3, 1), 1);
                 b.werkzeuge.loslassen(b.punkt(3, 20));
                 b.werkzeuge.kopieren();
                 QVERIFY(b.werkzeuge.einfuegen());
                 b.druecken(b.punkt(2, 170), 1);
             }},
        };
        for (const auto &[name, schritt] : schritte) {
            schritt(w);
            QVERIFY2(w.schritte() == QStringList{name}, name);
            QVERIFY2(w.datei() != vorher, name);
            w.dokument.verlauf().undo();
            QVERIFY2(w.datei() == vorher, name);
            w.dokument.verlauf().clear();
        }
    }

    // The hover preview shows what a click would change and goes when the
    // pointer leaves; the pipette picks the code under the pointer.
    void previewAndPipette()
    {
        Werkbank w(1);
        w.bewegen(w.punkt(1, 40), 22);
        QCOMPARE(w.werkzeuge.vorschau().size(), std::size_t(9));
        QCOMPARE(int(w.werkzeuge.vorschau().front().code), 22);
        w.stand.setKantenAutomatisch(false);
        w.bewegen(w.punkt(1, 41), 22);
        QCOMPARE(w.werkzeuge.vorschau().size(), std::size_t(1));
        w.werkzeuge.verlassen();
        QVERIFY(w.werkzeuge.vorschau().empty());

        // Middle click with any tool, or a press with the pipette itself,
        // which shows no preview; off the map nothing is picked.
        w.karte().Felder[1][7] = 87;
        w.karte().Felder[1][8] = 100;
        w.werkzeuge.pipette(w.punkt(1, 7));
        QCOMPARE(w.stand.feldtyp(), std::uint8_t(87));
        w.waehlen(u"Pipette");
        w.werkzeuge.bewegen(w.punkt(1, 8));
        QVERIFY(w.werkzeuge.vorschau().empty());
        w.werkzeuge.druecken(w.punkt(1, 8));
        w.werkzeuge.bewegen(w.punkt(1, 9));
        w.werkzeuge.loslassen(w.punkt(1, 9));
        QCOMPARE(w.stand.feldtyp(), std::uint8_t(100));
        w.werkzeuge.pipette(QPoint(-30, -30));
        w.werkzeuge.druecken(QPoint(-30, -30));
        QCOMPARE(w.stand.feldtyp(), std::uint8_t(100));
        QVERIFY(w.schritte().isEmpty());
    }

    // "Zufall": a fill of all 16 pages with a family's plain tile draws its
    // variants by their weights (within 5 points on 2816 fields); other tiles
    // stay as chosen. The brush and the rectangle lay what their preview
    // showed, and a field keeps its variant for the rest of a stroke.
    void zufallMaltVarianten_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Anteile>("anteile");
        QTest::newRow("meadow") << 1 << Anteile{{1, 70}, {4, 20}, {16, 10}};
        QTest::newRow("sand") << 51 << Anteile{{51, 55}, {53, 15}, {59, 12}, {56, 12}, {57, 6}};
        QTest::newRow("a bush stands for all trees") << 11 << Anteile{{7, 45}, {11, 20}, {14, 20}, {13, 15}};
        QTest::newRow("water has no variants") << 22 << Anteile{{22, 100}};
    }

    void zufallMaltVarianten()
    {
        QFETCH(int, code);
        QFETCH(Anteile, anteile);
        const auto feldtyp = std::uint8_t(code);
        Werkbank w(16);
        for (int seite = 1; seite <= 16; ++seite)
            std::fill_n(&w.karte().Felder[seite][1], 176, code == 22 ? 1 : 22);
        w.stand.setZufall(true);
        w.waehlen(u"Fuellen");
        w.druecken(w.punkt(1, 1), feldtyp);
        QMap<int, int> gezaehlt;
        for (int seite = 1; seite <= 16; ++seite)
            for (int feld = 1; feld <= 176; ++feld)
                ++gezaehlt[w.karte().Felder[seite][feld]];
        QCOMPARE(gezaehlt.keys(), anteile.keys());
        for (auto [c, prozent] : anteile.asKeyValueRange())
            QVERIFY2(std::abs(gezaehlt[c] * 100.0 / 2816 - prozent) <= 5.0, qPrintable(QString::number(c)));

        // The brush: what the pointer shows is what the click lays.
        w.waehlen(u"Pinsel");
        for (int feld = 20; feld < 60; ++feld) {
            w.bewegen(w.punkt(2, feld), feldtyp);
            const std::uint8_t gezeigt = w.werkzeuge.vorschau().front().code;
            w.druecken(w.punkt(2, feld), feldtyp);
            w.werkzeuge.loslassen(w.punkt(2, feld));
            QCOMPARE(w.karte().Felder[2][feld], gezeigt);
            QVERIFY(anteile.contains(gezeigt));
        }
        // Over a field and back within one stroke: it keeps its variant.
        w.druecken(w.punkt(3, 40), feldtyp);
        const std::uint8_t erst = w.karte().Felder[3][40];
        for (int feld : {41, 42, 41, 40, 41, 40})
            w.bewegen(w.punkt(3, feld), feldtyp);
        QCOMPARE(w.karte().Felder[3][40], erst);
        w.werkzeuge.loslassen(w.punkt(3, 40));

        // The rectangle: the fields of its preview are the fields it lays.
        w.waehlen(u"Rechteck");
        w.druecken(w.punkt(4, 1), feldtyp);
        w.bewegen(w.punkt(4, 16 * 5 + 8), feldtyp);
        const std::vector<VorschauFeld> vorschau = w.werkzeuge.vorschau();
        w.werkzeuge.loslassen(w.punkt(4, 16 * 5 + 8));
        const FeldRaster raster(w.dokument.karte());
        for (const VorschauFeld &feld : vorschau) {
            const auto ort = raster.ort(raster.zelleBei(feld.pixel.center()));
            QVERIFY(ort);
            QCOMPARE(w.karte().Felder[ort->seite][ort->feld], feld.code);
        }
    }

    // With a mirror mode the preview shows every image of what a press
    // would lay, turned as the image asks: hovering with the brush or the
    // line (meadow on meadow changes nothing but shows all the same), dragging
    // a rectangle or an ellipse of water.
    void previewShowsEveryImage_data()
    {
        QTest::addColumn<QString>("werkzeug");
        QTest::addColumn<QString>("modus");
        QTest::addColumn<int>("code");
        for (const char *werkzeug : {"Pinsel", "Linie", "Rechteck", "Ellipse"})
            for (const char *modus : {"vierfach", "punkt"})
                for (const int code : {1, 22})
                    if (code == 22 || werkzeug[0] == 'P' || werkzeug[0] == 'L')
                        QTest::addRow("%s, %s, %d", werkzeug, modus, code) << werkzeug << modus << code;
    }

    void previewShowsEveryImage()
    {
        QFETCH(QString, werkzeug);
        QFETCH(QString, modus);
        QFETCH(int, code);
        Werkbank w(4);
        w.waehlen(werkzeug);
        w.stand.setPinsel({3, PinselForm::Eckig});
        w.stand.setSpiegelung(*SpiegelungZuName(modus));
        if (werkzeug == u"Pinsel" || werkzeug == u"Linie") {
            w.bewegen(w.punkt(1, 16 * 4 + 5), code);
        } else {
            w.druecken(w.punkt(1, 16 * 2 + 3), code);
            w.bewegen(w.punkt(1, 16 * 6 + 8), code);
        }
        const FeldRaster raster(w.dokument.karte());
        QHash<QPoint, std::uint8_t> gezeigt;
        for (const VorschauFeld &feld : w.werkzeuge.vorschau())
            gezeigt.insert(raster.zelleBei(feld.pixel.center()), feld.code);
        QVERIFY(gezeigt.size() >= 9 * (modus == u"vierfach" ? 4 : 2));
        for (auto feld = gezeigt.cbegin(); feld != gezeigt.cend(); ++feld)
            for (const Spiegelbild &bild : SpiegelbilderVon(raster, feld.key(), w.stand.spiegelung()))
                QCOMPARE(gezeigt.value(bild.zelle, 0), GespiegelterCode(feld.value(), bild));
    }

    // Brush sizes and the shape tools with the edge brush: "]" twice makes
    // the brush 3 x 3, and one click of water lays 9 fields of pure water.
    // Every painted field keeps the painted terrain (an area: those inside
    // its rim), the map stays consistent, nothing beyond two fields round the
    // shape changes (sand pushes a water shore back by one), and a press is
    // one step. A drag reported as a single
    // far move sweeps the whole band; Shift draws a line from the last field.
    void brushSizesAndShapesKeepTheTerrain_data()
    {
        QTest::addColumn<QString>("werkzeug");
        QTest::addColumn<int>("groesser");   // presses of "]"
        QTest::addColumn<bool>("rund");
        QTest::addColumn<QPoint>("von");     // cells
        QTest::addColumn<QPoint>("bis");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("shift");
        QTest::newRow("size 3, one click of water") << "Pinsel" << 2 << false << QPoint(5, 5) << QPoint(5, 5) << 22 << false;
        QTest::newRow("size 5 round water stroke across a page seam")
            << "Pinsel" << 4 << true << QPoint(11, 4) << QPoint(22, 7) << 22 << false;
        QTest::newRow("size 9 round sand, one far move") << "Pinsel" << 8 << true << QPoint(6, 6) << QPoint(25, 14) << 51
                                                         << false;
        QTest::newRow("Shift+click: a line from the last field")
            << "Pinsel" << 0 << false << QPoint(2, 2) << QPoint(20, 9) << 22 << true;
        QTest::newRow("a 4-connected road of water") << "Linie" << 0 << false << QPoint(1, 1) << QPoint(29, 18) << 22
                                                     << false;
        QTest::newRow("a line of size 2") << "Linie" << 1 << true << QPoint(3, 17) << QPoint(28, 2) << 51 << false;
        QTest::newRow("an ellipse of sand beside water") << "Ellipse" << 0 << false << QPoint(16, 3) << QPoint(26, 9)
                                                         << 51 << false;
        QTest::newRow("a circle by Shift") << "Ellipse" << 0 << false << QPoint(4, 4) << QPoint(12, 7) << 22 << true;
    }

    void brushSizesAndShapesKeepTheTerrain()
    {
        QFETCH(QString, werkzeug);
        QFETCH(int, groesser);
        QFETCH(bool, rund);
        QFETCH(QPoint, von);
        QFETCH(QPoint, bis);
        QFETCH(int, code);
        QFETCH(bool, shift);
        Werkbank w(4);
        const FeldRaster raster(w.dokument.karte());
        // A lake to paint beside, made before the press under test.
        w.stand.setFeldtyp(22);
        w.stand.setPinsel({5, PinselForm::Eckig});
        w.werkzeuge.druecken(raster.pixel({12, 14}).center());
        w.werkzeuge.loslassen(raster.pixel({12, 14}).center());
        w.stand.setPinsel({1, rund ? PinselForm::Rund : PinselForm::Eckig});
        QAction *groesserTaste = w.werkzeuge.werkzeuge().front()->optionen().tasten.last();
        for (int i = 0; i < groesser; ++i)
            groesserTaste->trigger();
        QCOMPARE(w.stand.pinsel().groesse, 1 + groesser);
        const int groesse = w.stand.pinsel().groesse;
        const PinselForm form = w.stand.pinsel().form;
        if (shift) {
            w.druecken(raster.pixel(von).center(), code);
            w.werkzeuge.loslassen(raster.pixel(von).center());
        }
        w.waehlen(werkzeug);
        const TKarte vorher = w.dokument.karte();
        w.dokument.verlauf().clear();
        const Qt::KeyboardModifiers tasten = shift ? Qt::ShiftModifier : Qt::NoModifier;
        const QPoint anfang = shift && werkzeug == u"Pinsel" ? bis : von;
        w.stand.setFeldtyp(std::uint8_t(code));
        w.werkzeuge.druecken(raster.pixel(anfang).center(), tasten);
        w.werkzeuge.bewegen(raster.pixel(bis).center(), tasten);
        w.werkzeuge.loslassen(raster.pixel(bis).center());

        std::vector<QPoint> rein;   // fields that must show the painted terrain whole
        std::vector<QPoint> flaeche;
        if (werkzeug == u"Ellipse") {
            QPoint ende = bis;
            if (shift) {
                const int seite = std::max(std::abs((bis - von).x()), std::abs((bis - von).y()));
                ende = von + QPoint(seite, seite);
            }
            flaeche = EllipsenZellen(raster, ZellRechteck(von, ende));
            const QSet<QPoint> innen(flaeche.begin(), flaeche.end());
            for (const QPoint z : flaeche)
                if (innen.contains(z + QPoint(1, 0)) && innen.contains(z - QPoint(1, 0))
                    && innen.contains(z + QPoint(0, 1)) && innen.contains(z - QPoint(0, 1))
                    && innen.contains(z + QPoint(1, 1)) && innen.contains(z - QPoint(1, 1))
                    && innen.contains(z + QPoint(1, -1)) && innen.contains(z - QPoint(1, -1)))
                    rein.push_back(z);
            QVERIFY(!rein.empty());
        } else {
            const std::vector<QPoint> weg = werkzeug == u"Linie" || shift ? FeldLinie4(von, bis) : FeldLinie(von, bis);
            flaeche = PinselAbdruck(weg.front(), groesse, form);
            const std::vector<QPoint> spur = PinselSpur(weg, groesse, form);
            flaeche.insert(flaeche.end(), spur.begin(), spur.end());
            rein = flaeche;
        }
        if (QTest::currentDataTag() == QByteArray("size 3, one click of water"))
            QCOMPARE(int(rein.size()), 9);
        for (const QPoint zelle : rein) {
            const auto ort = raster.ort(zelle);
            QVERIFY(ort);
            QCOMPARE(w.karte().Felder[ort->seite][ort->feld], std::uint8_t(code));
        }
        QVERIFY(KantenFehler(w.dokument.karte()).empty());
        QSet<QPoint> erlaubt;
        for (const QPoint zelle : flaeche)
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    erlaubt.insert(zelle + QPoint(dx, dy));
        for (int y = 0; y < raster.groesse().height(); ++y)
            for (int x = 0; x < raster.groesse().width(); ++x)
                if (const auto ort = raster.ort({x, y}); ort && !erlaubt.contains({x, y}))
                    QCOMPARE(w.karte().Felder[ort->seite][ort->feld], vorher.Felder[ort->seite][ort->feld]);
        QCOMPARE(w.schritte().size(), qsizetype(1));
    }

    // The tools' options are kept under their keys: read into the editing
    // state, shown by the choices, written back as read; a size out of range
    // or an unknown shape leaves the default.
    void toolOptionsKeptInTheSettings_data()
    {
        QTest::addColumn<QVariant>("groesse");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<QString>("erwarteteForm");
        QTest::newRow("4 rund") << QVariant(4) << "rund" << 4 << "rund";
        QTest::newRow("9 eckig") << QVariant(9) << "eckig" << 9 << "eckig";
        QTest::newRow("10, dreieckig") << QVariant(10) << "dreieckig" << 1 << "eckig";
        QTest::newRow("0, no text") << QVariant(0) << "" << 1 << "eckig";
    }

    void toolOptionsKeptInTheSettings()
    {
        QFETCH(QVariant, groesse);
        QFETCH(QString, form);
        QFETCH(int, erwartet);
        QFETCH(QString, erwarteteForm);
        QTemporaryDir ordner;
        QSettings gelesen(ordner.filePath(QStringLiteral("gelesen.ini")), QSettings::IniFormat);
        gelesen.setValue(QStringLiteral("editor/pinselgroesse"), groesse);
        gelesen.setValue(QStringLiteral("editor/pinselform"), form);
        Werkbank w(1);
        Einstellungsliste liste;
        w.werkzeuge.einstellungenBinden(liste);
        const QStringList schluessel = liste.schluessel();
        QVERIFY(schluessel.contains(u"editor/pinselgroesse") && schluessel.contains(u"editor/pinselform"));
        liste.lesen(gelesen);
        QCOMPARE(w.stand.pinsel().groesse, erwartet);
        QCOMPARE(w.stand.pinsel().form, erwarteteForm == u"rund" ? PinselForm::Rund : PinselForm::Eckig);
        const WerkzeugOptionen optionen = w.werkzeuge.werkzeuge().front()->optionen();
        QCOMPARE(optionen.zahlen.front().wert(), erwartet);
        for (const QAction *wahl : optionen.wahlen.front().aktionen)
            QCOMPARE(wahl->isChecked(), wahl->data().toString() == erwarteteForm);
        QSettings geschrieben(ordner.filePath(QStringLiteral("geschrieben.ini")), QSettings::IniFormat);
        liste.schreiben(geschrieben);
        QCOMPARE(geschrieben.value(QStringLiteral("editor/pinselgroesse")).toInt(), erwartet);
        QCOMPARE(geschrieben.value(QStringLiteral("editor/pinselform")).toString(), erwarteteForm);
    }

    // The list the menu, tool bar and status bar are built from: every tool
    // has a name, a key and an access letter of its own.
    void toolListKeysAndLettersDiffer()
    {
        Werkbank w(1);
        QSet<QString> namen;
        QSet<QKeySequence> tasten;
        QSet<QChar> buchstaben;
        for (const auto &werkzeug : w.werkzeuge.werkzeuge()) {
            const WerkzeugInfo info = werkzeug->info();
            const qsizetype und = info.menueText.indexOf(u'&');
            QVERIFY2(und >= 0 && und + 1 < info.menueText.size(), qPrintable(info.menueText));
            namen.insert(info.name);
            tasten.insert(info.taste);
            buchstaben.insert(info.menueText.at(und + 1).toLower());
            QVERIFY(info.hilfe != 0);
        }
        const auto anzahl = qsizetype(w.werkzeuge.werkzeuge().size());
        QCOMPARE(namen.size(), anzahl);
        QCOMPARE(tasten.size(), anzahl);
        QCOMPARE(buchstaben.size(), anzahl);
        QCOMPARE(w.werkzeuge.werkzeug().info().id, QStringLiteral("Pinsel"));
    }
};

QTEST_MAIN(WerkzeugsteuerungTest)
#include "werkzeugsteuerung_test.moc"
