/*
 * Tests how the program keeps its settings in an INI file. It covers a bound list of settings
 * written and read back, unusable files falling back to defaults, the README's key table, the
 * recent-files list, the window's state carried into the next window, and the restored window
 * place. init() gives each test a fresh temporary folder, and every QSettings here opens the one
 * file in it. Window tests build a TZendaroMain, call EinstellungenLaden before using it and
 * EinstellungenBeimBeenden at the end, as one run of the program would.
 */
#include "editierstand.h"
#include "aufnahmehilfe.h"
#include "einstellung.h"
#include "optionen.h"
#include "kartendokument.h"
#include "palettenleiste.h"
#include "soundplayer.h"
#include "standardleiste.h"
#include "statusleiste.h"
#include "toptionendlg.h"
#include "tzendaromain.h"
#include "uebersicht.h"
#include "zuletzt.h"

#include <QAction>
#include <QCheckBox>
#include <QDataStream>
#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTest>

namespace {

// A window place as saveGeometry() writes it (format 3.0).
QByteArray Geometrie(QRect rahmen)
{
    // Builds the bytes by hand so the test can feed any rectangle, including sizes no real window
    // could have.
    QByteArray blob;
    QDataStream s(&blob, QIODevice::WriteOnly);
    // Pins the stream version so the rectangles are encoded the same way whatever Qt version runs
    // the test.
    s.setVersion(QDataStream::Qt_4_0);
    // The one rectangle goes into each of the three rectangle slots. The width is the primary
    // screen's, so the blob reads as saved on the screen the test runs on.
    s << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << rahmen << rahmen << qint32(0) << quint8(0) << quint8(0)
      << qint32(QGuiApplication::primaryScreen()->geometry().width()) << rahmen;
    return blob;
}

} // namespace

class EinstellungenTest : public QObject
{
    Q_OBJECT

    AufnahmeHilfe hilfe;
    // Recreated by init() before every test and every data row. Replacing the pointer deletes the
    // old folder with its file, so no test sees another's settings.
    std::unique_ptr<QTemporaryDir> ordner;

    QString datei() const { return ordner->filePath("zendaro.conf"); }

    // Writes raw bytes without going through QSettings, so tests can plant files QSettings itself
    // would never produce.
    void schreiben(const QByteArray &inhalt)
    {
        QFile f(datei());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // A missing file reads as empty bytes, so comparing with planted content then fails instead of
    // throwing.
    QByteArray lesen() const
    {
        QFile f(datei());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init() { ordner = std::make_unique<QTemporaryDir>(); }

    // Every kind of value comes back as written, and a list written by
    // another window's bindings reads into this one's.
    void roundTrip()
    {
        bool schalter = false;
        int zahl = 200;
        // A non-ASCII path checks that text survives the INI encoding.
        QString text = "/ö/auf";
        QByteArray daten = "geo";
        // The second entry holds a comma and a space, so a list split on commas would come back as
        // three entries and fail the comparison.
        QStringList liste{"a.bmp", "b, c.bmp"};
        std::optional<QStringList> gewaehlt = QStringList{"x.bmp"};
        // One lambda binds both lists, so the writer and the reader share the same keys, defaults
        // and bounds; only the variables behind the getters and setters differ.
        const auto binden = [](Einstellungsliste &l, bool &b, int &z, QString &t, QByteArray &d, QStringList &li,
                               std::optional<QStringList> &o) {
            l.binden<bool>({"editor/sound", true}, [&] { return b; }, [&](const bool &w) { b = w; });
            // 200 lies inside the bounds 0 to 255, so it must come back unchanged rather than as
            // the default 1.
            l.binden<int>({"editor/feldtyp", 1, 0, 255}, [&] { return z; }, [&](const int &w) { z = w; });
            l.binden<QString>({"dateien/oeffnenOrdner", {}}, [&] { return t; }, [&](const QString &w) { t = w; });
            l.binden<QByteArray>({"fenster/geometrie", {}}, [&] { return d; }, [&](const QByteArray &w) { d = w; });
            l.binden<QStringList>({"liste", {}}, [&] { return li; }, [&](const QStringList &w) { li = w; });
            l.binden<std::optional<QStringList>>({"optionen/ressourcen", std::nullopt}, [&] { return o; },
                                                 [&](const std::optional<QStringList> &w) { o = w; });
        };
        {
            Einstellungsliste schreiber;
            binden(schreiber, schalter, zahl, text, daten, liste, gewaehlt);
            QSettings s(datei(), QSettings::IniFormat);
            schreiber.schreiben(s);
        }
        // The reader's variables start unlike the written ones (true against false, 0 against
        // 200). A passing comparison therefore proves the values were read, not left in place.
        bool b = true;
        int z = 0;
        QString t;
        QByteArray d;
        QStringList li;
        std::optional<QStringList> o;
        Einstellungsliste leser;
        binden(leser, b, z, t, d, li, o);
        QSettings s(datei(), QSettings::IniFormat);
        leser.lesen(s);
        QCOMPARE(std::tuple(b, z, t, d, li, o), std::tuple(schalter, zahl, text, daten, liste, gewaehlt));
        // A list never chosen is not written, and reads as never chosen.
        o.reset();
        // Writing the reset optional removes the key instead of storing an empty list, and reading
        // it back keeps nullopt.
        leser.schreiben(s);
        leser.lesen(s);
        QCOMPARE(o, std::nullopt);
        QVERIFY(!s.contains("optionen/ressourcen"));
    }

    void unusableSettingsGiveDefaults_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("bleibt");   // a newer version's file is not overwritten
        // The length is given explicitly because the bytes contain NULs, which would otherwise end
        // the literal early.
        QTest::newRow("binary junk") << QByteArray("\x00\xff[[\x01=\n\xfe\x00", 10) << false;
        QTest::newRow("broken section") << QByteArray("[editor\nsound=false\n") << false;
        // Only this row expects the file to stay byte for byte as planted after the window ends.
        QTest::newRow("newer version") << QByteArray("[General]\nversion=99\n[editor]\nsound=false\n") << true;
        // sound and statusleiste are not booleans, palette=7 is above its maximum of 2, and
        // feldtyp=-4 is below 0.
        QTest::newRow("values of the wrong kind")
            << QByteArray("[editor]\nsound=vielleicht\npalette=7\nfeldtyp=-4\n[fenster]\nstatusleiste=2\n") << false;
        // Each value is one past its maximum: palette allows 0 to 2 and feldtyp 0 to 255.
        QTest::newRow("out of range") << QByteArray("[editor]\npalette=3\nfeldtyp=256\n") << false;
    }

    void unusableSettingsGiveDefaults()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, bleibt);
        schreiben(inhalt);
        QSettings s(datei(), QSettings::IniFormat);
        const Einstellung<bool> sound{"editor/sound", true};
        const Einstellung<bool> statusleiste{"fenster/statusleiste", true};
        const Einstellung<int> palette{"editor/palette", 0, 0, 2};
        const Einstellung<int> feldtyp{"editor/feldtyp", 1, 0, 255};
        // Each setting falls back to its own default (true, true, 0, 1) instead of taking the bad
        // value or a clamped one.
        QCOMPARE(std::tuple(sound.lesen(s), statusleiste.lesen(s), palette.lesen(s), feldtyp.lesen(s)),
                 std::tuple(true, true, 0, 1));
        QVERIFY(ZuletztListe.lesen(s).isEmpty());
        QVERIFY(BeimBeendenSpeichernEinstellung.lesen(s));
        // A window over such settings starts and ends normally.
        TZendaroMain w(nullptr, hilfe);
        w.EinstellungenLaden(s);
        QVERIFY(w.optionen().sound && w.menue().Statusleiste1->isChecked());
        // The default palette is the one shown.
        QCOMPARE(w.palettenLeiste()->gezeigtePalette(), Palette::Gruenland);
        w.EinstellungenBeimBeenden();
        // Flushes QSettings so lesen() sees what is on disk after the end of the run.
        s.sync();
        QCOMPARE(lesen() == inhalt, bleibt);
    }

    // The README's table of kept settings names exactly what the window
    // keeps at its end and what is stored at once.
    void readmeListsTheSettings()
    {
        QFile readme(QStringLiteral(ZENDARO_QUELLEN "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        QStringList beschrieben;
        // Matches table rows whose first cell is a backticked key made of letters and slashes; the
        // key is the capture.
        static const QRegularExpression zeile(QStringLiteral("^\\| `([a-zA-Z/]+)` \\|"));
        const QStringList zeilen = QString::fromUtf8(readme.readAll()).split('\n');
        // Starts at the table's header row. If that header is missing, indexOf gives -1 and the
        // loop never runs, so the list stays empty and the comparison fails.
        for (qsizetype i = zeilen.indexOf(QStringLiteral("| Key | Kept |")); i >= 0 && i < zeilen.size(); ++i) {
            // The table ends at the first blank line.
            if (zeilen[i].isEmpty())
                break;
            if (const auto treffer = zeile.match(zeilen[i]); treffer.hasMatch())
                beschrieben << treffer.captured(1);
        }
        TZendaroMain w(nullptr, hilfe);
        QStringList gehalten = w.einstellungsliste().schluessel();
        // These two keys are not in the window's list, so they are added by hand to make the
        // comparison complete.
        gehalten << BeimBeendenSpeichernEinstellung.schluessel() << ZuletztListe.schluessel();
        // Sorting both sides means the README's row order does not matter.
        beschrieben.sort();
        gehalten.sort();
        QCOMPARE(beschrieben, gehalten);
    }

    void recentListOrderAndLimit()
    {
        QStringList liste;
        // Each call puts the new path first. After ten calls the list reads 10, 9, …, 3, i.e.
        // ZuletztAnzahl = 8 entries, so paths 1 and 2 were dropped.
        for (int i = 1; i <= 10; ++i)
            liste = ZuletztVorne(liste, QString("/k/%1.map").arg(i));
        QCOMPARE(liste.size(), ZuletztAnzahl);
        QCOMPARE(liste.first(), "/k/10.map");
        QCOMPARE(liste.last(), "/k/3.map");
        // Re-adding 5 moves it to the front without a second copy: 5, 10, 9, 8, 7, 6, 4, 3, still
        // eight entries.
        liste = ZuletztVorne(liste, "/k/5.map");
        QCOMPARE(liste.mid(0, 3), (QStringList{"/k/5.map", "/k/10.map", "/k/9.map"}));
        QCOMPARE(liste.count("/k/5.map"), 1);
        QCOMPARE(liste.size(), ZuletztAnzahl);
    }

    // Opened and saved maps enter the menu at once and survive into the next
    // run, even with "Einstellungen beim Beenden speichern" off; a map that
    // is gone is greyed out.
    void recentListInTheMenuAndBetweenRuns()
    {
        // The ampersand checks that menu text escapes it instead of making a shortcut.
        const QString a = ordner->filePath("a&b.map");
        const QString b = ordner->filePath("b.map");
        {
            QSettings s(datei(), QSettings::IniFormat);
            TZendaroMain w(nullptr, hilfe);
            w.EinstellungenLaden(s);
            // Switches off saving at the end. The entries must still reach the file because saving
            // a map stores them at once.
            w.optionenDlg()->CheckBox2->setChecked(false);
            w.dokument()->dateinameSetzen(a);
            QVERIFY(w.Speichern1Click());
            w.dokument()->dateinameSetzen(b);
            QVERIFY(w.Speichern1Click());
            QCOMPARE(w.zuletztGeoeffnet(), (QStringList{b, a}));
            w.EinstellungenBeimBeenden();
        }
        // Removing b makes it the map that is gone in the next run.
        QVERIFY(QFile::remove(b));
        QSettings s(datei(), QSettings::IniFormat);
        TZendaroMain w(nullptr, hilfe);
        w.EinstellungenLaden(s);
        // The switch's own off state was kept.
        QVERIFY(!w.optionenDlg()->CheckBox2->isChecked());
        QCOMPARE(w.zuletztGeoeffnet(), (QStringList{b, a}));
        // Emitting aboutToShow makes the menu build its entries, as it does when the user opens
        // it.
        emit w.menue().Zuletzt1->aboutToShow();
        const QList<QAction *> punkte = w.menue().Zuletzt1->actions();
        QCOMPARE(punkte.size(), 2);
        // Entries are numbered from 1 with a shortcut prefix. b is disabled because its file no
        // longer exists.
        QCOMPARE(punkte[0]->text(), "&1 b.map");
        QVERIFY(!punkte[0]->isEnabled());
        // The path's ampersand is doubled, so it shows literally.
        QCOMPARE(punkte[1]->text(), "&2 a&&b.map");
        // Shown as it is, not as markup.
        QCOMPARE(QTextDocumentFragment::fromHtml(punkte[1]->toolTip()).toPlainText(), a);
        QVERIFY(punkte[1]->isEnabled());
        // Triggering opens the map and moves it to the front of the list.
        punkte[1]->trigger();
        QCOMPARE(w.dokument()->dateiname(), a);
        QCOMPARE(w.zuletztGeoeffnet(), (QStringList{a, b}));
    }

    // What the window shows goes into the settings at the end and comes back
    // in the next window; switched off, the end writes nothing.
    void windowSettingsBetweenRuns()
    {
        {
            QSettings s(datei(), QSettings::IniFormat);
            TZendaroMain w(nullptr, hilfe);
            w.EinstellungenLaden(s);
            // The status bar starts shown by default, so one trigger hides it.
            w.menue().Statusleiste1->trigger();
            w.standardleiste()->ToolButton13->click();
            w.FeldtypClick(58);
            w.optionenDlg()->CheckBox1->setChecked(false);
            w.saveDialog1()->setDirectory(ordner->path());
            // The second argument is empty; only the percentage matters here.
            w.ZoomSetzen(200, {});
            w.uebersicht()->move(123, 45);
            w.menue().Raster1->trigger();
            w.menue().Uebersicht1->trigger();
            w.standardleiste()->ZufallButton->click();
            // Written after the window has closed and the program's quit has
            // closed the others, the overview among them: it was open.
            w.show();
            QVERIFY(w.close());
            QApplication::closeAllWindows();
            w.EinstellungenBeimBeenden();
        }
        {
            QSettings s(datei(), QSettings::IniFormat);
            TZendaroMain w(nullptr, hilfe);
            w.EinstellungenLaden(s);
            QVERIFY(!w.menue().Statusleiste1->isChecked());
            QVERIFY(w.statusLeiste()->isHidden());
            QCOMPARE(w.palettenLeiste()->gezeigtePalette(), Palette::Wueste);
            QCOMPARE(w.editierStand().feldtyp(), std::uint8_t(58));
            QVERIFY(!w.optionenDlg()->CheckBox1->isChecked());
            QCOMPARE(w.saveDialog1()->directory().absolutePath(), QDir(ordner->path()).absolutePath());
            QCOMPARE(w.kartenAnsicht()->zoom().prozent, 200);
            QCOMPARE(w.zoomAnzeige()->text(), QStringLiteral("200 %"));
            QVERIFY(w.menue().Raster1->isChecked() && w.kartenAnsicht()->raster());
            QVERIFY(w.menue().Zufall1->isChecked() && w.standardleiste()->ZufallButton->isChecked());
            // Opened once the window is up, where it was left.
            QTRY_VERIFY(w.uebersicht()->isVisible());
            QVERIFY(w.menue().Uebersicht1->isChecked());
            QCOMPARE(w.uebersicht()->pos(), QPoint(123, 45));
            w.menue().Statusleiste1->trigger();
            // With saving at the end off, turning the status bar back on is not written, so the
            // file still holds false afterwards.
            w.optionenDlg()->CheckBox2->setChecked(false);
            w.EinstellungenBeimBeenden();
        }
        QSettings s(datei(), QSettings::IniFormat);
        QVERIFY(!Einstellung<bool>(QStringLiteral("fenster/statusleiste"), true).lesen(s));
    }

    // A place is taken only when the window fits on the screen and can be
    // used, and then lies wholly on it; otherwise the window stays as made.
    void geometrie_data()
    {
        QTest::addColumn<QRect>("gespeichert");
        QTest::addColumn<bool>("genommen");
        QTest::newRow("fits") << QRect(50, 40, 400, 300) << true;
        QTest::newRow("half off the screen") << QRect(700, 700, 400, 300) << true;
        // Values near the 32-bit limit must not overflow into a window place that looks usable.
        QTest::newRow("1e9") << QRect(1'000'000'000, 1'000'000'000, 1'000'000'000, 1'000'000'000) << false;
        QTest::newRow("larger than the screen") << QRect(-50'000, -50'000, 100'000, 100'000) << false;
        // The window's 1-by-1 place lies in the screen's far corner.
        QTest::newRow("1 x 1 in the far corner") << QRect(799, 599, 1, 1) << false;
    }
    void geometrie()
    {
        QFETCH(QRect, gespeichert);
        QFETCH(bool, genommen);
        const QRect platz = QGuiApplication::primaryScreen()->availableGeometry();
        // Requires a screen whose free area holds the first row but not the second. Otherwise the
        // rows would not test what their names say.
        QVERIFY(platz.contains(QRect(50, 40, 400, 300)) && !platz.contains(QRect(700, 700, 400, 300)));
        TZendaroMain w(nullptr, hilfe);
        const QRect vorher = w.geometry();
        QSettings speicher(datei(), QSettings::IniFormat);
        Einstellung<QByteArray>(QStringLiteral("fenster/geometrie"), {}).schreiben(speicher, Geometrie(gespeichert));
        // EinstellungenLaden's result says whether the saved place was taken.
        QCOMPARE(w.EinstellungenLaden(speicher), genommen);
        if (!genommen) {
            QCOMPARE(w.geometry(), vorher);
        } else {
            QCOMPARE(w.size(), gespeichert.size());
            // A taken place lies wholly within the free area, so the half-off row must have been
            // moved.
            QVERIFY(platz.contains(w.frameGeometry()));
            // The position is compared only when the saved place already fit, since otherwise the
            // window was moved onto the screen.
            if (platz.contains(gespeichert))
                QCOMPARE(w.pos(), gespeichert.topLeft());
        }
    }
};

QTEST_MAIN(EinstellungenTest)
#include "einstellungen_test.moc"
