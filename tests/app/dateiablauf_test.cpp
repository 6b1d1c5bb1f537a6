#include "dateiablauf.h"
#include "kartendatei.h"
#include "kartendokument.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

namespace {

using Frage = DateiFragen::Frage;
using Antwort = DateiFragen::Antwort;

// Answers from a script and notes what was asked: questions by their kind,
// file dialogs as "öffnen"/"speichern", the properties dialog as "Eigenschaften".
class Skript : public DateiFragen
{
public:
    QStringList gefragt;
    std::deque<Antwort> antworten;
    std::deque<QString> dateien;   // an empty name cancels the dialog
    QStringList hinweise;
    std::optional<KartenEigenschaften> eigenschaften;

    Antwort fragen(Frage frage, const QString &) override
    {
        static const char *const namen[] = {"Speichern", "Ersetzen", "Erweiterung", "DirektSchreiben",
                                            "AussenGeaendert", "NeuLaden"};
        gefragt << namen[int(frage)];
        if (antworten.empty())
            return Antwort::Abbrechen;
        const Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }
    QString oeffnenWaehlen() override { return datei(QStringLiteral("öffnen")); }
    QString speichernWaehlen() override { return datei(QStringLiteral("speichern")); }
    std::optional<KartenEigenschaften> eigenschaftenWaehlen(bool) override
    {
        gefragt << QStringLiteral("Eigenschaften");
        return eigenschaften;
    }
    void keineKarte(const QString &) override { gefragt << QStringLiteral("keineKarte"); }
    void hinweisen(const QString &text) override { hinweise << text; }

private:
    QString datei(const QString &welcher)
    {
        gefragt << welcher;
        if (dateien.empty())
            return {};
        QString d = dateien.front();
        dateien.pop_front();
        return d;
    }
};

QByteArray lesen(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
}

// What another program does to the map's file between open and save.
enum class Fremd : std::uint8_t { Nichts, ErsetztDurchUmbenennen, ImOrtUmgeschrieben, Geloescht };

} // namespace

Q_DECLARE_METATYPE(Fremd)

class DateiAblaufTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<KartenDokument> dok;
    std::unique_ptr<Skript> skript;
    std::unique_ptr<DateiAblauf> ablauf;

    QString pfad(const QString &name) const { return ordner->filePath(name); }

    // Saved as NAME, read back, then renamed in the map: modified.
    void geoeffnetUndGeaendert(const QString &datei)
    {
        dok->eigenschaftenAendern({QStringLiteral("Alt"), 0, 0});
        dok->speichern(datei);
        QVERIFY(ablauf->oeffnen(datei));
        dok->eigenschaftenAendern({QStringLiteral("Neu"), 0, 0});
        QVERIFY(dok->istGeaendert());
    }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        dok = std::make_unique<KartenDokument>();
        dok->startKarteAnlegen();
        skript = std::make_unique<Skript>();
        ablauf = std::make_unique<DateiAblauf>(*dok, *skript);
    }

    void cleanup()
    {
        ablauf.reset();
        skript.reset();
        dok.reset();
    }

    // A file changed on disk since it was read is never overwritten without
    // asking: Überschreiben writes, "Als neue Datei" goes to Save As,
    // Abbrechen writes nothing. An untouched or vanished file is written at once.
    void saveChecksTheFileOnDisk_data()
    {
        QTest::addColumn<Fremd>("fremd");
        QTest::addColumn<QList<Antwort>>("antworten");
        QTest::addColumn<QStringList>("gefragt");
        QTest::addColumn<bool>("ueberschrieben");   // the map's file holds the map
        QTest::addColumn<bool>("neueDatei");        // neu.map holds the map
        const QList<Antwort> keine;
        QTest::newRow("unchanged") << Fremd::Nichts << keine << QStringList{} << true << false;
        QTest::newRow("vanished") << Fremd::Geloescht << keine << QStringList{} << true << false;
        QTest::newRow("replaced, cancelled")
            << Fremd::ErsetztDurchUmbenennen << QList{Antwort::Abbrechen} << QStringList{"AussenGeaendert"} << false
            << false;
        QTest::newRow("replaced, overwritten")
            << Fremd::ErsetztDurchUmbenennen << QList{Antwort::Ja} << QStringList{"AussenGeaendert"} << true << false;
        QTest::newRow("rewritten in place, saved as a new file")
            << Fremd::ImOrtUmgeschrieben << QList{Antwort::Nein} << QStringList{"AussenGeaendert", "speichern"} << false
            << true;
    }

    void saveChecksTheFileOnDisk()
    {
        QFETCH(Fremd, fremd);
        QFETCH(QList<Antwort>, antworten);
        QFETCH(QStringList, gefragt);
        QFETCH(bool, ueberschrieben);
        QFETCH(bool, neueDatei);
        const QString datei = pfad("karte.map");
        geoeffnetUndGeaendert(datei);
        const QByteArray fremdInhalt = lesen(datei).replace("Alt", "Xyz");
        if (fremd == Fremd::ErsetztDurchUmbenennen) {
            schreiben(pfad("anders"), fremdInhalt);
            QVERIFY(QFile::remove(datei) && QFile::rename(pfad("anders"), datei));
        } else if (fremd == Fremd::ImOrtUmgeschrieben) {
            schreiben(datei, fremdInhalt);   // same size, maybe within the same clock tick
        } else if (fremd == Fremd::Geloescht) {
            QVERIFY(QFile::remove(datei));
        }
        skript->antworten.assign(antworten.begin(), antworten.end());
        skript->dateien = {pfad("neu.map")};
        const bool geschrieben = ablauf->speichern();
        QCOMPARE(skript->gefragt, gefragt);
        QCOMPARE(geschrieben, ueberschrieben || neueDatei);
        QCOMPARE(lesen(datei).contains("Neu"), ueberschrieben);
        if (fremd != Fremd::Nichts && fremd != Fremd::Geloescht && !ueberschrieben)
            QCOMPARE(lesen(datei), fremdInhalt);
        QCOMPARE(lesen(pfad("neu.map")).contains("Neu"), neueDatei);
        QCOMPARE(dok->istGeaendert(), !geschrieben);
        // Once written, the next save asks nothing more.
        if (geschrieben) {
            skript->gefragt.clear();
            dok->eigenschaftenAendern({QStringLiteral("Noch"), 0, 0});
            QVERIFY(ablauf->speichern());
            QCOMPARE(skript->gefragt, QStringList{});
        }
    }

    // The commands' questions in order, and what they lead to. A Yes whose
    // Save writes nothing abandons the command as Cancel does.
    void commandsAskInOrder_data()
    {
        QTest::addColumn<int>("befehl");   // 0 New, 1 Open, 2 close, 3 Save As
        QTest::addColumn<QList<Antwort>>("antworten");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QStringList>("gefragt");
        QTest::addColumn<bool>("ausgefuehrt");
        QTest::newRow("New, cancelled at the prompt") << 0 << QList{Antwort::Abbrechen} << QStringList{}
                                                      << QStringList{"Speichern"} << false;
        QTest::newRow("New, No, then the dialog")
            << 0 << QList{Antwort::Nein} << QStringList{} << QStringList{"Speichern", "Eigenschaften"} << true;
        QTest::newRow("New, Yes but Save As cancelled")
            << 0 << QList{Antwort::Ja} << QStringList{""} << QStringList{"Speichern", "speichern"} << false;
        QTest::newRow("Open, Yes but Save As cancelled")
            << 1 << QList{Antwort::Ja} << QStringList{""} << QStringList{"Speichern", "speichern"} << false;
        QTest::newRow("close, Yes but Save As cancelled")
            << 2 << QList{Antwort::Ja} << QStringList{""} << QStringList{"Speichern", "speichern"} << false;
        QTest::newRow("close, No") << 2 << QList{Antwort::Nein} << QStringList{} << QStringList{"Speichern"} << true;
        QTest::newRow("Save As over another file: No, then cancel")
            << 3 << QList{Antwort::Nein} << QStringList{"fertig.map", ""}
            << QStringList{"speichern", "Ersetzen", "speichern"} << false;
        QTest::newRow("Save As over another file: Yes")
            << 3 << QList{Antwort::Ja} << QStringList{"fertig.map"} << QStringList{"speichern", "Ersetzen"} << true;
        QTest::newRow("Save As .txt declined, then cancel")
            << 3 << QList{Antwort::Nein} << QStringList{"karte.txt", ""}
            << QStringList{"speichern", "Erweiterung", "speichern"} << false;
        QTest::newRow("Save As .txt taken")
            << 3 << QList{Antwort::Ja} << QStringList{"karte.txt"} << QStringList{"speichern", "Erweiterung"} << true;
        QTest::newRow("Save As .qkm") << 3 << QList<Antwort>{} << QStringList{"karte.qkm"} << QStringList{"speichern"}
                                      << true;
    }

    void commandsAskInOrder()
    {
        QFETCH(int, befehl);
        QFETCH(QList<Antwort>, antworten);
        QFETCH(QStringList, dateien);
        QFETCH(QStringList, gefragt);
        QFETCH(bool, ausgefuehrt);
        schreiben(pfad("fertig.map"), "fertig");
        dok->eigenschaftenAendern({QStringLiteral("Insel"), 0, 0});
        const QByteArray vorher = KartenText(dok->karte(), {});
        skript->antworten.assign(antworten.begin(), antworten.end());
        for (const QString &d : dateien)
            skript->dateien.push_back(d.isEmpty() ? d : pfad(d));
        skript->eigenschaften = KartenEigenschaften{QStringLiteral("Frisch"), 0, 0};
        bool ergebnis = false;
        switch (befehl) {
        case 0: ergebnis = ablauf->neu(); break;
        case 1: ergebnis = ablauf->oeffnen(); break;
        case 2: ergebnis = ablauf->schliessen(); break;
        default: ergebnis = ablauf->speichernUnter(); break;
        }
        QCOMPARE(skript->gefragt, gefragt);
        QCOMPARE(ergebnis, ausgefuehrt);
        if (!ausgefuehrt) {
            QCOMPARE(KartenText(dok->karte(), {}), vorher);
            QVERIFY(dok->istGeaendert());
            QCOMPARE(lesen(pfad("fertig.map")), QByteArray("fertig"));
            QCOMPARE(QDir(ordner->path()).entryList(QDir::Files), QStringList{"fertig.map"});
        } else if (befehl == 3) {
            QVERIFY(lesen(pfad(dateien.last())).contains("Insel"));
            QCOMPARE(dok->dateiname(), pfad(dateien.last()));
        }
    }

    // Saving over a map keeps its previous version as NAME~, one generation;
    // switched off, nothing but the map is written.
    void saveKeepsThePreviousVersion()
    {
        bool sichern = true;
        ablauf->setSicherungskopie([&] { return sichern; });
        const QString datei = pfad("karte.map");
        dok->dateinameSetzen(datei);
        QByteArray vorige;
        for (const char *name : {"eins", "zwei", "drei", "vier"}) {
            sichern = QByteArray(name) != "vier";
            dok->eigenschaftenAendern({QString::fromLatin1(name), 0, 0});
            const QByteArray alt = lesen(datei);
            QVERIFY(ablauf->speichern());
            if (sichern && !alt.isEmpty())
                vorige = alt;
            QCOMPARE(lesen(datei + '~'), vorige);
        }
        QVERIFY(lesen(datei + '~').contains("zwei"));
        QCOMPARE(skript->gefragt, QStringList{});
    }

    // While the map is open its file is watched, also across an atomic
    // rename: unmodified, the change is offered for reloading; modified, it
    // is said once in the status bar and asked at the next save.
    void watchedFileChange()
    {
        const QString datei = pfad("karte.map");
        dok->eigenschaftenAendern({QStringLiteral("Alt"), 0, 0});
        dok->speichern(datei);
        QVERIFY(ablauf->oeffnen(datei));
        const QByteArray fremd = lesen(datei).replace("Alt", "Xyz");
        skript->antworten = {Antwort::Ja};
        schreiben(pfad("anders"), fremd);
        QVERIFY(QFile::remove(datei) && QFile::rename(pfad("anders"), datei));
        QTRY_COMPARE(dok->karte().KartenName, QStringLiteral("Xyz"));
        QCOMPARE(skript->gefragt, QStringList{"NeuLaden"});
        QVERIFY(!dok->istGeaendert());

        dok->eigenschaftenAendern({QStringLiteral("Neu"), 0, 0});
        schreiben(pfad("anders"), lesen(datei).replace("Xyz", "Abc"));
        QVERIFY(QFile::remove(datei) && QFile::rename(pfad("anders"), datei));
        QTRY_COMPARE(skript->hinweise.size(), 1);
        QCOMPARE(skript->hinweise.first(), QStringLiteral("Die Datei wurde außerhalb von Zendaro geändert."));
        QCOMPARE(skript->gefragt, QStringList{"NeuLaden"});
        skript->antworten = {Antwort::Abbrechen};
        QVERIFY(!ablauf->speichern());
        QVERIFY(lesen(datei).contains("Abc"));
        QCOMPARE(dok->karte().KartenName, QStringLiteral("Neu"));
    }
};

QTEST_MAIN(DateiAblaufTest)
#include "dateiablauf_test.moc"
