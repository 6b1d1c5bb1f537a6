#include "werkzeugsymbol.h"

#include <algorithm>

namespace art {

namespace {

std::vector<const WerkzeugSymbol *> &liste()
{
    static std::vector<const WerkzeugSymbol *> symbole;
    return symbole;
}

} // namespace

WerkzeugSymbol::WerkzeugSymbol(const QString &id, Zeichnen zeichnen) : id(id), zeichnen(std::move(zeichnen))
{
    // The files announce themselves in the linker's order; the id makes it
    // the same every run.
    auto &symbole = liste();
    symbole.insert(std::upper_bound(symbole.begin(), symbole.end(), this,
                                    [](const WerkzeugSymbol *a, const WerkzeugSymbol *b) { return a->id < b->id; }),
                   this);
}

const std::vector<const WerkzeugSymbol *> &WerkzeugSymbol::alle()
{
    return liste();
}

} // namespace art
