#include "engine/text/layout/line_breaks.h"

#include <thai/thwbrk.h>

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/immortal.h"
#include "engine/task/worker.h"
#include "engine/text/unicode.h"

namespace kio {
namespace {

using namespace Unicode;

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}"
    U"»’”…‥、。，．：；！？）］｝〕〉》」』】〜～・ー々ゝゞヽヾ％ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ،؟ๆฯ";
constexpr std::u32string_view kNeverLast = U"([{«‘“¿¡（［｛〔〈《「『【";
constexpr std::u32string_view kDashes = U"-–—";

/// The particles that end a Japanese phrase, after which the next may begin a line.
constexpr std::u32string_view kParticles = U"をはがにでともへのやかねよ";

bool IsIn(std::u32string_view set, char32_t c) { return set.find(c) != set.npos; }
bool IsKatakana(char32_t c) { return (c >= U'ァ' && c <= U'ヺ') || c == U'ー'; }
bool IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゖ'; }
bool IsKanji(char32_t c) { return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c == U'々'; }
bool IsJapaneseLetter(char32_t c) { return IsHiragana(c) || IsKatakana(c) || IsKanji(c); }
bool IsThai(char32_t c) { return c >= 0xE01 && c <= 0xE5B; }

/// Korean is left out: it is written with spaces, and reads best when its words stay whole.
bool StandsAlone(char32_t c) {
    return (c >= 0x2E80 && c <= 0x312F) || (c >= 0x3200 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF9F) || (c >= 0x1F300 && c <= 0x3FFFF);
}

/// The space in "12 500".
bool GroupsDigits(std::u32string_view text, size_t space) {
    const std::u32string_view group = text.substr(space + 1, 3);
    return space > 0 && IsDigit(text[space - 1]) && group.size() == 3 &&
           std::all_of(group.begin(), group.end(), IsDigit);
}

/// Japanese is written without spaces, but breaks between its phrases rather than anywhere: after a particle, and
/// where a word of kanji or katakana meets one of the other script, never between a kanji and the kana that end it
/// ("受け取る" stays whole).
bool MayBreakInJapanese(char32_t before, char32_t after) {
    if (IsHiragana(before)) {
        // A particle binds the kana of others that follow it ("には"), except "を".
        return IsIn(kParticles, before) && (!IsHiragana(after) || before == U'を');
    }
    if (IsKanji(before)) return IsKatakana(after) || (!IsJapaneseLetter(after) && StandsAlone(after));
    if (IsKatakana(before)) return IsKanji(after) || (!IsJapaneseLetter(after) && StandsAlone(after));
    // A number keeps its counter ("10個"); punctuation and Latin words let the next word begin a line.
    if (IsDigit(before)) return false;
    return StandsAlone(before) || IsKanji(after) || IsKatakana(after);
}

bool MayBreakBefore(std::u32string_view text, size_t index, bool japanese) {
    const char32_t before = text[index - 1];
    const char32_t after = text[index];
    const char32_t twoBefore = index > 1 ? text[index - 2] : U' ';
    if (IsSpace(after) || IsIn(kNeverFirst, after) || IsIn(kNeverLast, before)) return false;
    if (IsSpace(before)) return !IsIn(kNeverLast, twoBefore) && !GroupsDigits(text, index - 1);
    if (IsIn(kDashes, before)) return !IsSpace(twoBefore) && !IsDigit(after);
    if (IsKatakana(before) && IsKatakana(after)) return false;
    if (japanese && (IsJapaneseLetter(before) || IsJapaneseLetter(after))) return MayBreakInJapanese(before, after);
    return StandsAlone(before) || StandsAlone(after);
}

/// Read once, and kept for the life of the process.
class ThaiDictionary {
public:
    void ReadAhead() {
        std::call_once(started_, [this] {
            auto promise = std::make_shared<std::promise<ThBrk*>>();
            read_ = promise->get_future().share();
            detail::StartWorkerThread([promise] { promise->set_value(th_brk_new(nullptr)); });
        });
    }

    /// Null when it cannot be read.
    ThBrk* Get() {
        ReadAhead();
        return read_.get();
    }

private:
    std::once_flag started_;
    std::shared_future<ThBrk*> read_;
};

void MarkThaiWords(std::u32string_view text, std::vector<bool>& breaks) {
    ThBrk* const dictionary = Immortal<ThaiDictionary>().Get();
    if (!dictionary) return;
    const std::wstring wide(text.begin(), text.end());
    std::vector<int> starts(text.size());
    starts.resize(th_brk_wc_find_breaks(dictionary, wide.c_str(), starts.data(), starts.size()));
    for (const size_t start : starts) {
        if (start == 0 || start >= text.size() || IsIn(kNeverFirst, text[start])) continue;
        if (IsThai(text[start - 1]) && IsThai(text[start])) breaks[start] = true;
    }
}

}  // namespace

std::vector<bool> FindLineBreaks(std::u32string_view text) {
    std::vector<bool> breaks(text.size());
    // Kana tell Japanese from Chinese, which may break between any two of its characters.
    const bool japanese =
        std::any_of(text.begin(), text.end(), [](char32_t c) { return IsHiragana(c) || IsKatakana(c); });
    for (size_t i = 1; i < text.size(); ++i) breaks[i] = MayBreakBefore(text, i, japanese);
    if (std::any_of(text.begin(), text.end(), IsThai)) MarkThaiWords(text, breaks);
    return breaks;
}

void ReadThaiDictionaryAhead() { Immortal<ThaiDictionary>().ReadAhead(); }

}  // namespace kio
