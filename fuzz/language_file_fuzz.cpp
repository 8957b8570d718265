// Language files come from translators and older installations: any bytes must read without harm.
#include "locale/FormTexts.h"
#include "locale/LanguageCatalogue.h"
#include "locale/LanguageFileText.h"
#include "locale/MessageTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = kvt::languageFileText({reinterpret_cast<const char*>(data), size});
    kvt::IniDocument document = kvt::IniDocument::fromText(text);
    kvt::FormTexts table = kvt::messageTableTexts();
    table.restoreFrom(document);
    table.writeTo(document);
    const auto catalogue = kvt::LanguageCatalogue::build({{"FUZ.INI", document}});
    (void)catalogue.select(kvt::kDefaultLanguageId, "title");
    return 0;
}
