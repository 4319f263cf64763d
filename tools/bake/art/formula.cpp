/*
 * Computes the formulas written in braces inside the text of a drawing. Substitute copies what
 * lies around each formula and gives the formula to an Evaluator, whose methods call each other
 * from Choice down to Term and consume `rest_` from the front. Values pass between them as text
 * and become numbers only where an operator needs them. Names are looked up through the chain of
 * scopes, and function calls go to CallFunction.
 */
#include "bake/art/formula.h"

#include <cctype>
#include <cmath>

#include "bake/support.h"

namespace kio::bake {
namespace {

/// Evaluates as it parses, with one method for each level of precedence, loosest first.
class Evaluator {
public:
    Evaluator(std::string_view formula, const Scope& scope, Definitions& definitions)
        : rest_(formula), scope_(scope), definitions_(definitions) {}

    std::string Whole() {
        std::string value = Choice();
        SkipSpaces();
        if (!rest_.empty()) Reject("unexpected \"{}\"", rest_);
        return value;
    }

private:
    std::string Choice() {
        std::string condition = Comparison();
        if (!Take("?")) return condition;
        // Both branches are evaluated as they are parsed, so an error in the one not chosen is
        // still rejected, and functions in it still run.
        std::string whenTrue = Choice();
        Expect(":");
        std::string whenFalse = Choice();
        return IsTrue(condition) ? whenTrue : whenFalse;
    }

    std::string Comparison() {
        std::string left = Sum();
        // Equality compares text: a named value "1.50" differs from 1.5, whereas a literal 1.50
        // has been normalised by Term.
        if (Take("==")) return FromNumber(left == Sum());
        if (Take("!=")) return FromNumber(left != Sum());
        // This has to be tried before the shorter sign, which would match its first character.
        if (Take(">=")) return FromNumber(ToNumber(left) >= ToNumber(Sum()));
        if (Take(">")) return FromNumber(ToNumber(left) > ToNumber(Sum()));
        if (Take("<")) return FromNumber(ToNumber(left) < ToNumber(Sum()));
        return left;
    }

    std::string Sum() {
        // Looping instead of recursing groups from the left, so 10 - 4 - 3 is 3.
        for (std::string value = Product();;) {
            if (Take("+")) {
                value = FromNumber(ToNumber(value) + ToNumber(Product()));
            } else if (Take("-")) {
                value = FromNumber(ToNumber(value) - ToNumber(Product()));
            } else {
                return value;
            }
        }
    }

    std::string Product() {
        for (std::string value = Term();;) {
            if (Take("*")) {
                value = FromNumber(ToNumber(value) * ToNumber(Term()));
            } else if (Take("/")) {
                value = FromNumber(ToNumber(value) / ToNumber(Term()));
            } else if (Take("%")) {
                value = FromNumber(std::fmod(ToNumber(value), ToNumber(Term())));
            } else {
                return value;
            }
        }
    }

    std::string Term() {
        if (Take("-")) return FromNumber(-ToNumber(Term()));
        if (Take("#")) return '#' + Word();
        if (Take("(")) {
            std::string value = Choice();
            Expect(")");
            return value;
        }
        if (Take("'")) {
            // Without a closing quote, Cut takes all the rest and Expect then rejects the formula.
            std::string text = Cut(rest_.find('\''));
            Expect("'");
            return text;
        }
        // No spaces are left in front here, since each failed Take has skipped them; Word does not
        // do so itself.
        const std::string word = Word();
        if (std::isdigit(word[0]) || word[0] == '.') return FromNumber(ToNumber(word));
        if (!Take("(")) return scope_.Get(word);

        std::vector<std::string> arguments{Choice()};
        while (Take(",")) arguments.push_back(Choice());
        Expect(")");
        return CallFunction(word, arguments, definitions_);
    }

    std::string Word() {
        const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
        std::size_t length = 0;
        while (length < rest_.size() && inWord(rest_[length])) ++length;
        if (length == 0) Reject("a value is missing");
        return Cut(length);
    }

    std::string Cut(std::size_t length) {
        std::string text(rest_.substr(0, length));
        rest_.remove_prefix(text.size());
        return text;
    }

    // When only blanks are left, the search returns npos and Cut removes them all.
    void SkipSpaces() { Cut(rest_.find_first_not_of(" \n")); }

    bool Take(std::string_view token) {
        SkipSpaces();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Reject("\"{}\" is missing", token);
    }

    std::string_view rest_;
    const Scope& scope_;
    Definitions& definitions_;
};

}  // namespace

const std::string& Scope::Get(std::string_view name) const {
    if (const auto found = values.find(name); found != values.end()) return found->second;
    if (!outer) Reject("\"{}\" has no value", name);
    return outer->Get(name);
}

std::string Substitute(std::string_view text, const Scope& scope, Definitions& definitions) {
    std::string result;
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        // A formula ends at the first closing brace, so it cannot contain one, not even in quotes.
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) Reject("an unclosed formula in \"{}\"", text);
        const std::string_view formula = text.substr(open + 1, close - open - 1);
        result += text.substr(0, open);
        // The value is appended without being scanned again, so braces in it stay as they are.
        result += Within(formula, [&] { return Evaluator(formula, scope, definitions).Whole(); });
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace kio::bake
