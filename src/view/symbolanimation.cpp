/*
 * Gives the icon for animation phase 1 to 4, else an empty icon.
 */
#include "symbolanimation.h"

#include "bildsymbol.h"

QIcon SymbolBild(std::uint8_t phase)
{
    if (phase < 1 || phase > 4)
        return {};
    return BildSymbol(QStringLiteral(":/icon/ICON%1").arg(phase));
}
