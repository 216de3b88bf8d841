/*
 * Builds the par label: a localized word, then the par in plain digits.
 */
#include "texts/ParTexts.h"

#include "texts/MainTexts.h"

namespace zp {

std::string ParText(std::int32_t language, std::int32_t par)
{
    return std::string(IsGerman(language) ? "Richtwert " : "Par ") + std::to_string(par);
}

} // namespace zp
