// The map view on a document and its tools: pressing at every zoom, the
// wheel zoom, the zoom steps, the grid, fault frames, hit testing and the
// visible part.
#include "editierstand.h"
#include "kartenansicht.h"
#include "kartenbild.h"
#include "kartendokument.h"
#include "werkzeugsteuerung.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

class KartenAnsichtTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<KartenDokument> dokument;
    std::unique_ptr<Werkzeugsteuerung> werkzeuge;
    EditierStand stand;
    std::unique_ptr<KartenAnsicht> ansicht;

    TSeitenFlaeche *seite(int n) { return ansicht->PaintBoxen[n - 1]; }

    void klicken(TSeitenFlaeche *flaeche, QPoint pos)
    {
        QMouseEvent druck(QEvent::MouseButtonPress, pos, flaeche->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(flaeche, &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, pos, flaeche->mapToGlobal(pos), Qt::LeftButton, {}, {});
        QApplication::sendEvent(flaeche, &los);
    }

    // Page and field shown at a point of the screen, found from the surfaces
    // independently of the view's own hit test.
    std::pair<int, int> feldAn(QPoint global)
    {
        for (TSeitenFlaeche *f : ansicht->PaintBoxen) {
            const QPoint pos = f->mapFromGlobal(global);
            if (f->isVisible() && f->rect().contains(pos)) {
                const QPoint punkt = f->seitenPunkt(pos);
                return {f->seite(), FeldNummer(dokument->karte(), punkt.x(), punkt.y())};
            }
        }
        return {0, 0};
    }

private slots:
    void init()
    {
        dokument = std::make_unique<KartenDokument>();
        dokument->startKarteAnlegen();
        werkzeuge = std::make_unique<Werkzeugsteuerung>(*dokument, stand);
        ansicht = std::make_unique<KartenAnsicht>(*dokument, *werkzeuge);
        ansicht->resize(900, 640);
        ansicht->show();
        QVERIFY(QTest::qWaitForWindowExposed(ansicht.get()));
    }

    void cleanup()
    {
        ansicht.reset();
        werkzeuge.reset();
        dokument.reset();
    }

    // A press on a page paints the field that lies under the pointer as it
    // would at 100 %; page pixels are scaled by hand here, independently of
    // the view's own mapping. The view's hit test finds the same field.
    void pressPaintsSameFieldAtEveryZoom_data()
    {
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("seite");
        QTest::addColumn<QPoint>("seitenPixel");
        QTest::addColumn<int>("feld");
        for (int prozent : {25, 100, 400}) {
            const QByteArray z = QByteArray::number(prozent) + " % ";
            QTest::newRow(z + "page 1 field 2") << prozent << 1 << QPoint(48, 8) << 2;
            QTest::newRow(z + "page 2 field 17") << prozent << 2 << QPoint(8, 48) << 17;
            QTest::newRow(z + "page 3 field 88") << prozent << 3 << QPoint(300, 212) << 88;
            QTest::newRow(z + "page 4 last field") << prozent << 4 << QPoint(636, 436) << 176;
        }
    }

    void pressPaintsSameFieldAtEveryZoom()
    {
        QFETCH(int, prozent);
        QFETCH(int, seite);
        QFETCH(QPoint, seitenPixel);
        QFETCH(int, feld);
        QSignalSpy zoom(ansicht.get(), &KartenAnsicht::zoomGeaendert);
        ansicht->setZoom(prozent, {});
        QCOMPARE(zoom.size(), prozent == 100 ? 0 : 1);
        QCOMPARE(this->seite(seite)->width(), 640 * prozent / 100);
        stand.setFeldtyp(200);
        const TKarte vorher = dokument->karte();
        TSeitenFlaeche *flaeche = this->seite(seite);
        const QPoint pos = seitenPixel * prozent / 100;
        klicken(flaeche, pos);
        auto erwartet = vorher.Felder;
        erwartet[seite][feld] = 200;
        QVERIFY(dokument->karte().Felder == erwartet);
        QCOMPARE(ansicht->AktuelleSeite, seite);
        QVERIFY(!stand.gedrueckt());

        ansicht->ensureVisible(flaeche->x() + pos.x(), flaeche->y() + pos.y());
        const auto treffer = ansicht->seiteBei(flaeche->mapTo(ansicht->viewport(), pos));
        QVERIFY(treffer.has_value());
        QCOMPARE(treffer->seite, seite);
        QCOMPARE(FeldNummer(dokument->karte(), treffer->seitenPunkt.x(), treffer->seitenPunkt.y()), feld);
    }

    // The field under the pointer stays under it while Ctrl and the wheel
    // zoom in and out; the wheel alone still scrolls.
    void ctrlWheelKeepsFieldUnderPointer()
    {
        dokument->neu({QStringLiteral("Groß"), 0, 16});
        QScrollBar *waagrecht = ansicht->horizontalScrollBar();
        QScrollBar *senkrecht = ansicht->verticalScrollBar();
        waagrecht->setValue(waagrecht->maximum() / 2);
        senkrecht->setValue(senkrecht->maximum() / 2);
        QWidget *sicht = ansicht->viewport();
        // Off the middle, so that a zoom about the middle would move it.
        const QPoint global = sicht->mapToGlobal(QPoint(sicht->width() / 3, sicht->height() / 3));
        const auto feld = feldAn(global);
        QVERIFY(feld.first >= 1);
        // Qt hands the pages' wheel events from the window system up to the
        // visible part; events made here do not travel, so they go there.
        const auto drehen = [&](int schritte, Qt::KeyboardModifiers tasten) {
            QWheelEvent rad(sicht->mapFromGlobal(global), global, {}, QPoint(0, schritte * 120), Qt::NoButton, tasten,
                            Qt::NoScrollPhase, false);
            QApplication::sendEvent(sicht, &rad);
        };
        for (const auto &[schritte, prozent] : {std::pair{1, 150}, {2, 300}, {-4, 67}, {-1, 50}}) {
            drehen(schritte, Qt::ControlModifier);
            QCOMPARE(ansicht->zoom().prozent, prozent);
            QCOMPARE(feldAn(global), feld);
        }
        const int vorher = senkrecht->value();
        drehen(-1, {});
        QCOMPARE(ansicht->zoom().prozent, 50);
        QVERIFY(senkrecht->value() > vorher);
    }

    void stepsAndWholeMap()
    {
        ansicht->vergroessern();
        QCOMPARE(ansicht->zoom().prozent, 150);
        ansicht->verkleinern();
        ansicht->verkleinern();
        QCOMPARE(ansicht->zoom().prozent, 67);
        ansicht->originalgroesse();
        QCOMPARE(ansicht->zoom().prozent, 100);
        for (int i = 0; i < 10; ++i)
            ansicht->verkleinern();
        QCOMPARE(ansicht->zoom().prozent, 25);

        dokument->neu({QStringLiteral("Groß"), 0, 16});
        ansicht->ganzeKarte();
        const QSize inhalt = ansicht->widget()->size();
        const QSize sicht = ansicht->maximumViewportSize();
        QVERIFY(inhalt.width() <= sicht.width() && inhalt.height() <= sicht.height());
        // As large as fits: one percent more would not.
        QVERIFY(2560 * (ansicht->zoom().prozent + 1) / 100 > sicht.width()
                || 1760 * (ansicht->zoom().prozent + 1) / 100 > sicht.height());
        QCOMPARE(ansicht->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(ansicht->verticalScrollBar()->maximum(), 0);
        // Once the scroll bars have gone, the view reports the whole map.
        QSignalSpy gemeldet(ansicht.get(), &KartenAnsicht::sichtGeaendert);
        QTRY_COMPARE(ansicht->sichtbarerTeil(), QRect(0, 0, 2560, 1760));
        QCOMPARE(gemeldet.last().first().toRect(), QRect(0, 0, 2560, 1760));
    }

    // The visible part follows scrolling and zooming, in map pixels.
    void visiblePartFollowsScrollAndZoom()
    {
        QSignalSpy sicht(ansicht.get(), &KartenAnsicht::sichtGeaendert);
        ansicht->setZoom(200, {});
        ansicht->mitteZeigen(QPoint(640, 440));
        QVERIFY(!sicht.isEmpty());
        const QRect teil = sicht.last().first().toRect();
        QCOMPARE(teil, ansicht->sichtbarerTeil());
        QVERIFY(std::abs(teil.center().x() - 640) <= 2 && std::abs(teil.center().y() - 440) <= 2);
        QCOMPARE(teil.width(), (ansicht->viewport()->width() + 1) / 2);
    }

    // The grid and page borders are drawn on screen only: the map and its
    // picture stay as they were; the borders show even without the grid.
    void gridLeavesMapAndPictureAlone()
    {
        const TKarte &karte = dokument->karte();
        const auto felder = karte.Felder;
        const QImage bild = KartenBild(karte);
        const QImage seiteOhne = SeitenBild(karte, 1);
        const QImage ohne = seite(1)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!ansicht->raster());
        QCOMPARE(ohne.pixel(20, 20), seiteOhne.pixel(20, 20));
        QVERIFY(ohne.pixel(0, 20) != seiteOhne.pixel(0, 20));
        QVERIFY(ohne.pixel(40, 20) == seiteOhne.pixel(40, 20));

        ansicht->setRaster(true);
        const QImage mit = seite(1)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(mit.pixel(40, 20) != seiteOhne.pixel(40, 20));
        QCOMPARE(mit.pixel(20, 20), seiteOhne.pixel(20, 20));
        // The page border is stronger with the grid.
        QVERIFY(qGray(mit.pixel(0, 20)) < qGray(ohne.pixel(0, 20)));
        QVERIFY(karte.Felder == felder);
        QCOMPARE(KartenBild(karte), bild);

        ansicht->setRaster(false);
        QCOMPARE(seite(1)->grab().toImage().convertToFormat(QImage::Format_RGB32), ohne);
    }

    // Edge and symmetry faults are framed in their own colour inside the
    // field, on screen only, and go when the list is emptied.
    void faultFramesOnScreenOnly_data()
    {
        QTest::addColumn<bool>("spiegel");
        QTest::newRow("Kantenfehler rot") << false;
        QTest::newRow("Spiegelfehler magenta") << true;
    }

    void faultFramesOnScreenOnly()
    {
        QFETCH(bool, spiegel);
        const TKarte &karte = dokument->karte();
        const QImage bild = KartenBild(karte);
        const QImage ohne = seite(1)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto setzen = [&](std::vector<FeldOrt> fehler) {
            spiegel ? ansicht->setSpiegelFehler(std::move(fehler)) : ansicht->setKantenFehler(std::move(fehler));
        };
        setzen({{1, 18}});
        const QImage mit = seite(1)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect feld = seite(1)->flaechenRechteck(FeldRechteck(karte, 18));
        const auto farbeAmRand = [&](bool magenta) {
            for (int x = feld.left(); x <= feld.left() + 5; ++x) {
                const QRgb p = mit.pixel(x, feld.center().y());
                if (qRed(p) > 200 && qGreen(p) < 60 && (qBlue(p) > 200) == magenta)
                    return true;
            }
            return false;
        };
        QVERIFY(farbeAmRand(spiegel));
        QVERIFY(!farbeAmRand(!spiegel));
        QCOMPARE(KartenBild(karte), bild);
        setzen({});
        QCOMPARE(seite(1)->grab().toImage().convertToFormat(QImage::Format_RGB32), ohne);
    }

    // The mirror axes run dashed black and white through the middle of the
    // four pages, which is page 1's right and bottom edge; on screen only.
    void mirrorAxesOnScreenOnly_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<bool>("senkrecht");
        QTest::addColumn<bool>("waagerecht");
        QTest::newRow("links-rechts") << "links-rechts" << true << false;
        QTest::newRow("oben-unten") << "oben-unten" << false << true;
        QTest::newRow("vierfach") << "vierfach" << true << true;
        QTest::newRow("punkt") << "punkt" << false << false;
    }

    void mirrorAxesOnScreenOnly()
    {
        QFETCH(QString, modus);
        QFETCH(bool, senkrecht);
        QFETCH(bool, waagerecht);
        dokument->neu({QStringLiteral("Achsen"), 0, 4});
        const QImage bild = KartenBild(dokument->karte());
        const auto zeigen = [this] { return seite(1)->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        const QImage ohne = zeigen();
        stand.setSpiegelung(*SpiegelungZuName(modus));
        const QImage mit = zeigen();
        stand.setSpiegelung(Spiegelung::Aus);
        // A line of the axis has only black and white pixels, both.
        const auto achse = [](const QImage &b, QPoint von, QPoint schritt, int laenge) {
            QSet<QRgb> farben;
            for (int i = 0; i < laenge; ++i)
                farben.insert(b.pixel(von + i * schritt));
            return farben == QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)};
        };
        const int w = mit.width(), h = mit.height();
        QCOMPARE(achse(mit, {w - 1, 0}, {0, 1}, h), senkrecht);
        QCOMPARE(achse(mit, {0, h - 1}, {1, 0}, w), waagerecht);
        QVERIFY(!achse(ohne, {w - 1, 0}, {0, 1}, h) && !achse(ohne, {0, h - 1}, {1, 0}, w));
        // "punkt" rings the centre, page 1's bottom-right corner.
        QVERIFY(mit.copy(w - 40, h - 40, 40, 40) != ohne.copy(w - 40, h - 40, 40, 40));
        QCOMPARE(KartenBild(dokument->karte()), bild);
        QCOMPARE(zeigen(), ohne);
    }
};

QTEST_MAIN(KartenAnsichtTest)
#include "kartenansicht_test.moc"
