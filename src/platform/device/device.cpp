/*
 * Works out facts about the machine from environment variables, the C library, the kernel and
 * small files. The identifier alone is stored: it lives in a file in the user folder and in a
 * cache kept between calls. The other answers are worked out anew on each call, except for the
 * offline flag, which is plain shared state.
 */
#include "platform/device/device.h"

#include <fmt/core.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <map>

#include "engine/base/immortal.h"
#include "platform/random/random.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

namespace kio {
namespace {

using enum SystemLanguage;

constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
    {"ar", Arabic},  {"cs", Czech},     {"de", German},     {"en", English},    {"es", Spanish},
    {"fr", French},  {"hu", Hungarian}, {"id", Indonesian}, {"it", Italian},    {"ja", Japanese},
    {"ko", Korean},  {"ms", Malay},     {"pl", Polish},     {"pt", Portuguese}, {"ro", Romanian},
    {"ru", Russian}, {"th", Thai},      {"tr", Turkish},    {"vi", Vietnamese}, {"zh", ChineseSimplified},
};

bool isOffline = false;

struct Identifiers {
    // A map never moves its entries, so `last` stays valid while identifiers of other folders are
    // added.
    std::map<std::string, std::string> byFile;
    /// The folder asked about last, and its entry: every row of a long ranking asks whether it is the player's.
    std::string lastFolder;
    const std::string* last = nullptr;
};

std::string LoadOrDrawIdentifier(const std::string& file) {
    // An unreadable file counts as an empty one, and trimming takes off the newline that is
    // written below.
    std::string identifier = Trim(Files::Read(file).value_or(""));
    if (identifier.empty()) {
        identifier = fmt::format("{:016x}{:016x}", Random::Entropy(), Random::Entropy());
        Files::Write(file, identifier + "\n");
    }
    return identifier;
}

std::string_view LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty is passed over: an empty LC_ALL with LANG=de_DE.UTF-8
        // still gives German.
        if (const char* value = std::getenv(variable); value && value[0]) return value;
    }
    return {};
}

utsname Kernel() {
    // Zeroed first, so the fields are empty texts if `uname` fails.
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

}  // namespace

std::string Device::Identifier() {
    Identifiers& known = Immortal<Identifiers>();
    if (known.last && known.lastFolder == UserFolder::Path()) return *known.last;
    const std::string file = UserFolder::File("device-id");
    // Coming back to an earlier folder finds its entry filled and reads no file.
    std::string& identifier = known.byFile[file];
    if (identifier.empty()) identifier = LoadOrDrawIdentifier(file);
    known.lastFolder = UserFolder::Path();
    known.last = &identifier;
    return identifier;
}

SystemLanguage Device::Language() {
    const std::string_view locale = LocaleName();
    // Must come before the table: zh_TW.UTF-8 would be cut to "zh" there and come out as
    // simplified.
    for (const char* traditional : {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"}) {
        if (locale.starts_with(traditional)) return ChineseTraditional;
    }
    // Cuts pt_BR.UTF-8 to "pt"; a name with none of these marks stays whole.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    if (code.empty() || code == "C" || code == "POSIX") return English;
    for (const auto& [known, language] : kLanguageCodes) {
        if (known == code) return language;
    }
    return Unknown;
}

std::string Device::DigitGroupSeparator() {
    // A locale object of its own leaves the locale of the process untouched.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return ",";
    // Copied before `freelocale`, which may take the text with it.
    const std::string separator = nl_langinfo_l(THOUSEP, locale);
    freelocale(locale);
    return separator.empty() ? "," : separator;
}

std::string Device::Model() {
    const std::string product = Trim(Files::Read("/sys/class/dmi/id/product_name").value_or(""));
    return fmt::format("{} ({})", product.empty() ? "PC" : product, Kernel().machine);
}

std::string Device::OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

bool Device::IsReachable() { return !isOffline; }

void Device::SetOffline(bool offline) { isOffline = offline; }

}  // namespace kio
