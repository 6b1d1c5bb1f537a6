#include "strassennetz.h"

#include "symmetrisch.h"
#include "wertrauschen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace {

// Up, right, down, left.
constexpr std::array<QPoint, 4> kRichtungen = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// A step onto open land costs a base plus a smooth surcharge, so that roads
// bend round gentle rises, plus a toll for straying from a gently bowed
// line to the goal, so that a road crossing the map slantwise runs as a
// staircase of long runs and single steps instead of one long straight and a
// right angle; a turn costs a little, so the steps stay single. Shores and
// the map's edge are avoided, and so is running along an axis, where a
// road's image would run alongside it.
constexpr int kSchritt = 8;
constexpr int kHuegel = 40;
constexpr int kHuegelSchritt = 10;
constexpr int kWenden = 2;
constexpr int kAbseits = 16;        // per field away from the line
constexpr int kBogenProzent = 22;   // how far the line bows, of its length
constexpr int kBogenStuecke = 8;
constexpr int kAmUfer = 10;
constexpr int kAmRand = 12;
constexpr int kNahBild = 40;
constexpr int kBildAbstand = 5;
// Candidates looked at for each place, the farthest from those chosen wins.
constexpr int kOrtKandidaten = 24;

class Strassenbau
{
public:
    Strassenbau(const FeldRaster &raster, const std::vector<bool> &befahrbar, Spiegelung spiegelung,
                Zufallsquelle &zufall)
        : m_raster(raster), m_befahrbar(befahrbar), m_breite(raster.groesse().width()),
          m_huegel(WertRauschen(m_breite, raster.groesse().height(), kHuegelSchritt, zufall)), m_offen(befahrbar.size()),
          m_strasse(befahrbar.size()), m_bilder(befahrbar.size())
    {
        for (std::size_t i = 0; i < befahrbar.size(); ++i)
            m_bilder[i] = SpiegelbilderVon(raster, zelle(int(i)), spiegelung);
        const std::vector<bool> rand = aussenRand();
        for (std::size_t i = 0; i < befahrbar.size(); ++i) {
            const QPoint z = zelle(int(i));
            m_offen[i] = befahrbar[i] && !rand[i] && Quellfeld(raster, z, spiegelung).zelle == z && !vierImBild(z);
        }
    }

    std::vector<bool> &strasse() { return m_strasse; }
    QPoint zelle(int index) const { return {index % m_breite, index / m_breite}; }
    bool offen(QPoint z) const { return m_raster.imRaster(z) && m_offen[std::size_t(m_raster.index(z))]; }
    bool strasseBei(QPoint z) const { return m_raster.imRaster(z) && m_strasse[std::size_t(m_raster.index(z))]; }

    // Road on an edge neighbour: where a new road may end.
    bool anStrasse(QPoint z) const
    {
        return std::any_of(kRichtungen.begin(), kRichtungen.end(), [&](QPoint d) { return strasseBei(z + d); });
    }
    // Road on any of the eight neighbours or on the field itself.
    bool nebenStrasse(QPoint z) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (strasseBei(z + QPoint(dx, dy)))
                    return true;
        return false;
    }

    // The open fields joined by edges to `start`.
    std::vector<int> gebiet(int start) const
    {
        std::vector<bool> gesehen(m_offen.size());
        std::vector<int> felder{start};
        gesehen[std::size_t(start)] = true;
        for (std::size_t k = 0; k < felder.size(); ++k)
            for (QPoint d : kRichtungen) {
                const QPoint n = zelle(felder[k]) + d;
                if (offen(n) && !gesehen[std::size_t(m_raster.index(n))]) {
                    gesehen[std::size_t(m_raster.index(n))] = true;
                    felder.push_back(m_raster.index(n));
                }
            }
        return felder;
    }

    // The cheapest way from `start` to `ziel` or to a field beside a road,
    // laid with its images; false when there is none or it would make a
    // double road.
    bool verbinden(QPoint start, std::optional<QPoint> ziel, Zufallsquelle &zufall)
    {
        if (nebenStrasse(start))
            return false;
        linieZiehen(start, ziel ? *ziel : naechsteStrasse(start), zufall);
        const auto zustaende = m_offen.size() * 4;
        m_kosten.assign(zustaende, std::numeric_limits<int>::max());
        m_vorher.assign(zustaende, -1);
        using Eintrag = std::pair<int, int>; // cost so far, cell * 4 + direction came in
        std::priority_queue<Eintrag, std::vector<Eintrag>, std::greater<>> liste;
        const int s = m_raster.index(start);
        for (int r = 0; r < 4; ++r) {
            const int zustand = s * 4 + r;
            m_kosten[std::size_t(zustand)] = 0;
            liste.push({0, zustand});
        }
        while (!liste.empty()) {
            const auto [k, zustand] = liste.top();
            liste.pop();
            if (k != m_kosten[std::size_t(zustand)])
                continue;
            const QPoint z = zelle(zustand / 4);
            if (zustand / 4 != s && (z == ziel || anStrasse(z))) {
                if (legen(zustand))
                    return true;
                continue;
            }
            if (zustand / 4 != s && nebenStrasse(z))
                continue;
            for (int r = 0; r < 4; ++r) {
                const QPoint n = z + kRichtungen[std::size_t(r)];
                if (!offen(n) || (nebenStrasse(n) && !anStrasse(n)) || quadratMitBild(z, n))
                    continue;
                const int ni = m_raster.index(n) * 4 + r;
                const int kosten = k + schritt(n) + m_abseits[std::size_t(m_raster.index(n))]
                                   + (r != zustand % 4 && zustand / 4 != s ? kWenden : 0);
                if (kosten < m_kosten[std::size_t(ni)]) {
                    m_kosten[std::size_t(ni)] = kosten;
                    m_vorher[std::size_t(ni)] = zustand;
                    liste.push({kosten, ni});
                }
            }
        }
        return false;
    }

private:
    // The fields of the outermost row or column of fields in each line of
    // cells: a road there would hug the map's edge or end on it.
    std::vector<bool> aussenRand() const
    {
        const QSize g = m_raster.groesse();
        std::vector<bool> rand(std::size_t(g.width()) * std::size_t(g.height()));
        const auto markieren = [&](QPoint von, QPoint schritt) {
            for (QPoint z = von; m_raster.imRaster(z); z += schritt)
                if (m_raster.ort(z)) {
                    rand[std::size_t(m_raster.index(z))] = true;
                    return;
                }
        };
        for (int y = 0; y < g.height(); ++y) {
            markieren({0, y}, {1, 0});
            markieren({g.width() - 1, y}, {-1, 0});
        }
        for (int x = 0; x < g.width(); ++x) {
            markieren({x, 0}, {0, 1});
            markieren({x, g.height() - 1}, {0, -1});
        }
        return rand;
    }

    QPoint naechsteStrasse(QPoint z) const
    {
        QPoint naechste = z;
        int bester = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < m_strasse.size(); ++i) {
            const QPoint d = zelle(int(i)) - z;
            if (m_strasse[i] && d.x() * d.x() + d.y() * d.y() < bester) {
                bester = d.x() * d.x() + d.y() * d.y();
                naechste = zelle(int(i));
            }
        }
        return naechste;
    }

    // The toll per cell for straying from a line from `a` to `b` bowed to a
    // random side, as a quadratic curve through a few pieces. Square roots
    // of integers are exact to the rounding IEEE demands, so every machine
    // gets the same tolls.
    void linieZiehen(QPoint a, QPoint b, Zufallsquelle &zufall)
    {
        const QPoint d = b - a;
        const int bogen = int(zufall.unter(2 * kBogenProzent + 1)) - kBogenProzent;
        const QPoint mitte = (a + b) / 2 + QPoint(-d.y(), d.x()) * bogen / 100;
        std::array<QPoint, kBogenStuecke + 1> linie;
        for (int k = 0; k <= kBogenStuecke; ++k) {
            const int t = k, u = kBogenStuecke - k, n = kBogenStuecke * kBogenStuecke;
            // In sixteenths of a field, so the curve is smooth between cells.
            linie[std::size_t(k)] = (a * (u * u) + mitte * (2 * t * u) + b * (t * t)) * 16 / n;
        }
        m_abseits.assign(m_offen.size(), 0);
        for (std::size_t i = 0; i < m_offen.size(); ++i) {
            if (!m_offen[i])
                continue;
            const QPoint p = zelle(int(i)) * 16;
            std::int64_t naechst = std::numeric_limits<std::int64_t>::max();
            for (std::size_t k = 0; k < kBogenStuecke; ++k) {
                const QPoint v = linie[k + 1] - linie[k];
                const QPoint w = p - linie[k];
                const std::int64_t laenge = std::int64_t(v.x()) * v.x() + std::int64_t(v.y()) * v.y();
                const std::int64_t auf = std::int64_t(w.x()) * v.x() + std::int64_t(w.y()) * v.y();
                const std::int64_t t = laenge > 0 ? std::clamp<std::int64_t>(auf * 256 / laenge, 0, 256) : 0;
                const std::int64_t ex = std::int64_t(w.x()) * 256 - t * v.x();
                const std::int64_t ey = std::int64_t(w.y()) * 256 - t * v.y();
                naechst = std::min(naechst, (ex * ex + ey * ey) / 256);
            }
            // The root of `naechst` is in 256ths of a field.
            m_abseits[i] = int(std::sqrt(double(naechst))) * kAbseits / 256;
        }
    }

    int schritt(QPoint n) const
    {
        const auto i = std::size_t(m_raster.index(n));
        int kosten = kSchritt + int(std::uint64_t(m_huegel[i]) * kHuegel / (std::uint64_t{65536} * 7));
        for (const Spiegelbild &bild : bilderVon(n))
            if (bild.zelle != n && (bild.zelle - n).manhattanLength() < kBildAbstand)
                kosten += kNahBild;
        for (QPoint d : kRichtungen) {
            if (!m_raster.ort(n + d))
                kosten += kAmRand;
            else if (!m_befahrbar[std::size_t(m_raster.index(n + d))])
                kosten += kAmUfer;
        }
        return kosten;
    }

    const Spiegelbilder &bilderVon(QPoint z) const { return m_bilder[std::size_t(m_raster.index(z))]; }

    static bool quadrat(std::array<QPoint, 4> z)
    {
        std::sort(z.begin(), z.end(), [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
        return z[1] == z[0] + QPoint(1, 0) && z[2] == z[0] + QPoint(0, 1) && z[3] == z[0] + QPoint(1, 1);
    }

    // A cell whose images close a square round it can carry no road.
    bool vierImBild(QPoint z) const
    {
        const Spiegelbilder &bilder = bilderVon(z);
        return bilder.size() == 4 && quadrat({bilder[0].zelle, bilder[1].zelle, bilder[2].zelle, bilder[3].zelle});
    }

    // A step along an axis whose image runs right beside it.
    bool quadratMitBild(QPoint a, QPoint b) const
    {
        for (const Spiegelbild &bildA : bilderVon(a))
            for (const Spiegelbild &bildB : bilderVon(b))
                if (bildA.waagerecht == bildB.waagerecht && bildA.senkrecht == bildB.senkrecht
                    && bildA.zelle != a && quadrat({a, b, bildA.zelle, bildB.zelle}))
                    return true;
        return false;
    }

    // Lays the way that ends in `zustand` and its images; takes it back
    // when the images close a square with it after all.
    bool legen(int zustand)
    {
        std::vector<QPoint> neu;
        for (int z = zustand; z >= 0; z = m_vorher[std::size_t(z)])
            for (const Spiegelbild &bild : bilderVon(zelle(z / 4))) {
                const auto i = std::size_t(m_raster.index(bild.zelle));
                if (!m_strasse[i]) {
                    m_strasse[i] = true;
                    neu.push_back(bild.zelle);
                }
            }
        for (QPoint z : neu)
            for (int dy = -1; dy <= 0; ++dy)
                for (int dx = -1; dx <= 0; ++dx) {
                    const QPoint o = z + QPoint(dx, dy);
                    if (strasseBei(o) && strasseBei(o + QPoint(1, 0)) && strasseBei(o + QPoint(0, 1))
                        && strasseBei(o + QPoint(1, 1))) {
                        for (QPoint w : neu)
                            m_strasse[std::size_t(m_raster.index(w))] = false;
                        return false;
                    }
                }
        return true;
    }

    const FeldRaster &m_raster;
    const std::vector<bool> &m_befahrbar;
    int m_breite;
    std::vector<std::uint32_t> m_huegel;
    std::vector<bool> m_offen;
    std::vector<bool> m_strasse;
    std::vector<Spiegelbilder> m_bilder;   // per cell, itself first
    std::vector<int> m_abseits;   // per cell, toll for straying from the line
    std::vector<int> m_kosten;
    std::vector<int> m_vorher;
};

// The flips whose axes a road must cross to link the parts; the half turn
// has no axis a road could cross without meeting its own image.
std::vector<std::pair<bool, bool>> Achsen(Spiegelung spiegelung)
{
    switch (spiegelung) {
    case Spiegelung::LinksRechts:
        return {{true, false}};
    case Spiegelung::ObenUnten:
        return {{false, true}};
    case Spiegelung::Vierfach:
        return {{true, false}, {false, true}};
    case Spiegelung::Aus:
    case Spiegelung::Punkt:
        break;
    }
    return {};
}

} // namespace

std::vector<bool> StrassenLegen(const FeldRaster &raster, const std::vector<bool> &befahrbar, int anzahl,
                                Spiegelung spiegelung, Zufallsquelle &zufall)
{
    if (raster.leer() || anzahl <= 0)
        return std::vector<bool>(befahrbar.size());
    Strassenbau bau(raster, befahrbar, spiegelung, zufall);

    // The largest stretch of open land holds the places.
    std::vector<int> land;
    std::vector<bool> gesehen(befahrbar.size());
    for (int i = 0; i < int(befahrbar.size()); ++i) {
        if (gesehen[std::size_t(i)] || !bau.offen(bau.zelle(i)))
            continue;
        std::vector<int> gebiet = bau.gebiet(i);
        for (int g : gebiet)
            gesehen[std::size_t(g)] = true;
        if (gebiet.size() > land.size())
            land = std::move(gebiet);
    }
    std::sort(land.begin(), land.end());
    if (land.size() < 2)
        return std::vector<bool>(befahrbar.size());

    // Far apart: of a few random candidates, the one farthest from the
    // places chosen so far.
    std::vector<QPoint> orte;
    const auto abstand = [&](QPoint z) {
        int naechster = std::numeric_limits<int>::max();
        for (QPoint o : orte)
            naechster = std::min(naechster, std::abs(o.x() - z.x()) + std::abs(o.y() - z.y()));
        return naechster;
    };
    for (int n = 0; n <= anzahl; ++n) {
        QPoint bester = bau.zelle(land[zufall.unter(std::uint32_t(land.size()))]);
        for (int k = 1; k < kOrtKandidaten && !orte.empty(); ++k) {
            const QPoint kandidat = bau.zelle(land[zufall.unter(std::uint32_t(land.size()))]);
            if (abstand(kandidat) > abstand(bester))
                bester = kandidat;
        }
        orte.push_back(bester);
    }
    // One place right at each axis, so that the road crosses it into its
    // image.
    for (const auto &[waagerecht, senkrecht] : Achsen(spiegelung)) {
        std::vector<QPoint> amAchse;
        for (int i : land) {
            const QPoint z = bau.zelle(i);
            const auto bild = Spiegelzelle(raster, z, waagerecht, senkrecht);
            if (bild && std::abs(bild->x() - z.x()) + std::abs(bild->y() - z.y()) <= 1)
                amAchse.push_back(z);
        }
        if (!amAchse.empty())
            orte.push_back(amAchse[zufall.unter(std::uint32_t(amAchse.size()))]);
    }

    // Until a road is laid a place is joined to the one before, then to the
    // nearest road.
    bool strassen = false;
    for (std::size_t k = 1; k < orte.size(); ++k)
        strassen |= bau.verbinden(orte[k], strassen ? std::nullopt : std::optional<QPoint>(orte[k - 1]), zufall);
    return std::move(bau.strasse());
}
