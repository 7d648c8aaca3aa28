/*
 * Fills in the variables and expressions of art text and converts between text and numbers. Expand
 * copies plain characters and gives each braced or `$` part to an Evaluator, which computes while
 * it reads and consumes `rest` from the front. Reading descends from Choice through Binary and
 * Single to Word and Call, from the loosest binding to the tightest. The Environment supplies the
 * variables and the random state, which carries over from one expression to the next. What cannot
 * be read throws a Mistake.
 */
#include "art/compiler/Expression.h"

#include <charconv>
#include <map>

#include <fmt/format.h>

#include "art/compiler/Source.h"
#include "engine/skeleton/Affine.h"

namespace art {
namespace {

bool IsNameCharacter(char c) {
    // `isalnum` is undefined for negative values, which a plain char may hold for bytes beyond
    // ASCII.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Holds a number, a text or both, but at least one. Text that reads as a number keeps its
// spelling, so "007" counts as 7 in sums and is still written as "007".
struct Value {
    Value(double number) : number(number) {}
    // `number` is declared before `text`, so the words are read before they are moved away.
    // Swapping the two members would break this.
    explicit Value(std::string words) : number(ReadNumber(words)), text(std::move(words)) {}

    double AsNumber() const {
        if (!number) throw Mistake("\"" + *text + "\" is neither a number nor a variable");
        return *number;
    }
    std::string AsText() const { return text ? *text : Print(*number); }
    // Zero, empty text and "none" are false; any other number or text is true.
    bool AsTruth() const { return number ? *number != 0 : !text->empty() && text != "none"; }
    // Two numbers compare by value, so "1.0" equals "1". If either side is only text, the
    // spellings are compared.
    bool operator==(const Value& o) const { return number && o.number ? *number == *o.number : AsText() == o.AsText(); }

    std::optional<double> number;
    std::optional<std::string> text;
};

using Values = const std::vector<Value>&;

// A higher rank binds tighter. Both sides are already worked out when `apply` runs, so "||" and
// "&&" do not skip the reading of their right side.
struct Operator {
    std::string_view sign;
    int rank;
    Value (*apply)(const Value&, const Value&);
};

// Where one sign starts another, the longer comes first.
constexpr Operator Operators[] = {
    {"||", 1, [](auto& a, auto& b) -> Value { return a.AsTruth() || b.AsTruth(); }},
    {"&&", 2, [](auto& a, auto& b) -> Value { return a.AsTruth() && b.AsTruth(); }},
    {"==", 3, [](auto& a, auto& b) -> Value { return a == b; }},
    {"!=", 3, [](auto& a, auto& b) -> Value { return a != b; }},
    {"<=", 4, [](auto& a, auto& b) -> Value { return a.AsNumber() <= b.AsNumber(); }},
    {">=", 4, [](auto& a, auto& b) -> Value { return a.AsNumber() >= b.AsNumber(); }},
    {"<", 4, [](auto& a, auto& b) -> Value { return a.AsNumber() < b.AsNumber(); }},
    {">", 4, [](auto& a, auto& b) -> Value { return a.AsNumber() > b.AsNumber(); }},
    {"+", 5, [](auto& a, auto& b) -> Value { return a.AsNumber() + b.AsNumber(); }},
    {"-", 5, [](auto& a, auto& b) -> Value { return a.AsNumber() - b.AsNumber(); }},
    {"*", 6, [](auto& a, auto& b) -> Value { return a.AsNumber() * b.AsNumber(); }},
    {"/", 6, [](auto& a, auto& b) -> Value { return a.AsNumber() / b.AsNumber(); }},
    {"%", 6, [](auto& a, auto& b) -> Value { return std::fmod(a.AsNumber(), b.AsNumber()); }},
};

ArtPoint OnGround(Values v) {
    return Affine::Ground()(
        ArtPoint{float(v[0].AsNumber() * ArtUnitsPerCell), float(v[1].AsNumber() * ArtUnitsPerCell)});
}

// Indexes wrap around in both directions. With three choices, -1 gives (-1 % 3 + 3) % 3 = 2, the
// last one, and 4 gives 1, the second. The table asks for two arguments, so the count is at least
// 1.
Value Pick(Values v) {
    const auto count = std::ssize(v) - 1;
    return v[1 + (static_cast<long>(std::floor(v[0].AsNumber())) % count + count) % count];
}

struct Function {
    size_t leastArguments;
    Value (*apply)(Values);
};

// Angles are in degrees. The number beside each function is a minimum, and `min`, `max` and `pick`
// accept longer lists.
const std::map<std::string, Function> Functions{
    {"sin", {1, [](Values v) -> Value { return std::sin(v[0].AsNumber() * std::numbers::pi / 180); }}},
    {"cos", {1, [](Values v) -> Value { return std::cos(v[0].AsNumber() * std::numbers::pi / 180); }}},
    {"abs", {1, [](Values v) -> Value { return std::abs(v[0].AsNumber()); }}},
    {"floor", {1, [](Values v) -> Value { return std::floor(v[0].AsNumber()); }}},
    {"sqrt", {1, [](Values v) -> Value { return std::sqrt(v[0].AsNumber()); }}},
    {"min", {2, [](Values v) { return std::ranges::min(v, {}, &Value::AsNumber); }}},
    {"max", {2, [](Values v) { return std::ranges::max(v, {}, &Value::AsNumber); }}},
    {"X", {2, [](Values v) -> Value { return OnGround(v).x; }}},
    {"Y", {2, [](Values v) -> Value { return OnGround(v).y; }}},
    {"pick", {2, Pick}},
};

/// Works an expression out while reading it.
class Evaluator {
public:
    Evaluator(std::string_view text, Environment& environment) : whole(text), rest(text), environment(environment) {}

    Value Whole() {
        Value value = Choice();
        SkipSpace();
        // Anything left over, such as the second word in "1 2", makes the whole expression
        // unreadable.
        if (!rest.empty()) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { throw Mistake(fmt::format("cannot read the expression \"{}\"", whole)); }

    void SkipSpace() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
    }
    bool Take(std::string_view sign) {
        SkipSpace();
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(sign.size());
        return true;
    }
    void Expect(std::string_view sign) {
        if (!Take(sign)) Fail();
    }
    std::string TakeWhile(auto belongs) {
        std::string taken(rest.begin(), std::ranges::find_if_not(rest, belongs));
        rest.remove_prefix(taken.size());
        return taken;
    }

    // Both branches are read and worked out, since the text has to be consumed either way. A
    // mistake in the branch not chosen still counts, and a `rand` there still advances the random
    // state. Choices nest to the right.
    Value Choice() {
        Value condition = Binary(1);
        if (!Take("?")) return condition;
        Value yes = Choice();
        Expect(":");
        Value no = Choice();
        return condition.AsTruth() ? yes : no;
    }

    // Reads operators of at least the given rank. The right side is read one rank higher, so equal
    // ranks group to the left: "8 - 2 - 1" is (8 - 2) - 1 = 5. In "1 + 2 * 3" the right side takes
    // in "2 * 3" first, which gives 7.
    Value Binary(int leastRank) {
        Value left = Single();
        for (;;) {
            SkipSpace();
            const Operator* next = std::ranges::find_if(Operators, [&](auto& o) { return rest.starts_with(o.sign); });
            if (next == std::end(Operators) || next->rank < leastRank) return left;
            Take(next->sign);
            left = next->apply(left, Binary(next->rank + 1));
        }
    }

    Value Single() {
        // Signs apply to the single value after them, before any operator: "-2 + 3" is 1.
        if (Take("-")) return -Single().AsNumber();
        if (Take("!")) return !Single().AsTruth();
        // Braces group like parentheses, so an expression in braces may hold another.
        for (auto [open, close] : {std::pair{"(", ")"}, {"{", "}"}}) {
            if (!Take(open)) continue;
            Value inside = Choice();
            Expect(close);
            return inside;
        }
        for (std::string_view quote : {"'", "\""}) {
            if (!Take(quote)) continue;
            Value text(TakeWhile([&](char c) { return c != quote[0]; }));
            Expect(quote);
            return text;
        }
        return Word();
    }

    /// A number, a colour, a variable, a call or a bare word. A variable may have a paint's ending, as in `fur.l`.
    Value Word() {
        // With "$" an unknown name is a mistake. Without it the word stands for itself, which lets
        // colours and names go unquoted.
        const bool mustBeVariable = Take("$");
        const std::string name = TakeWhile([](char c) { return IsNameCharacter(c) || c == '#'; });
        // The name stops at a dot, so the variable is found before its ending is put back: with
        // `fur` as "#a63", "fur.l" gives "#a63.l". Decimals come together the same way, "2.5" from
        // "2" and ".5", and ".5" has an empty name.
        const std::string ending = TakeWhile([](char c) { return IsNameCharacter(c) || c == '.'; });
        if (name.empty() && ending.empty()) Fail();
        if (Take("(")) return Call(name);
        const std::string* variable = environment.variables.Find(name);
        if (!variable && mustBeVariable) throw Mistake("there is no variable \"" + name + "\"");
        return Value((variable ? *variable : name) + ending);
    }

    Value Call(const std::string& name) {
        std::vector<Value> arguments;
        // At least one argument is read, so empty parentheses are a mistake.
        do arguments.push_back(Choice());
        while (Take(","));
        Expect(")");
        // Kept out of the table because it needs the evaluator's random state, which the table's
        // functions do not receive.
        if (name == "rand" && arguments.size() == 2)
            return std::lerp(arguments[0].AsNumber(), arguments[1].AsNumber(), Random());
        auto function = Functions.find(name);
        if (function == Functions.end() || arguments.size() < function->second.leastArguments)
            throw Mistake(fmt::format("there is no function \"{}\" of {} values", name, arguments.size()));
        return function->second.apply(arguments);
    }

    // Steps the shared state and mixes its bits, so the same starting state gives the same
    // sequence and so the same drawing. Dividing by 2 to the 32nd keeps the result from 0 up to,
    // but not including, 1.
    double Random() {
        uint32_t bits = environment.randomState += 0x9e3779b9;
        bits = (bits ^ (bits >> 16)) * 0x21f0aaad;
        bits = (bits ^ (bits >> 15)) * 0x735a2d97;
        return (bits ^ (bits >> 15)) / 4294967296.0;
    }

    std::string_view whole, rest;
    Environment& environment;
};

// Counts nesting from the opening brace: in "{a{b}c}" the brace at 0 closes at 6, not at 4.
size_t ClosingBrace(std::string_view text, size_t open) {
    for (size_t at = open, depth = 0; at < text.size(); ++at) {
        if (text[at] == '{') ++depth;
        if (text[at] == '}' && --depth == 0) return at;
    }
    throw Mistake("a brace is not closed");
}

} // namespace

// "x{1+2}y" becomes "x3y". What an expression yields is not scanned again, so braces in a
// variable's value stay as they are.
std::string Expand(std::string_view text, Environment& environment) {
    std::string result;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '{') {
            const size_t close = ClosingBrace(text, at);
            result += Evaluator(text.substr(at + 1, close - at - 1), environment).Whole().AsText();
            at = close + 1;
        } else if (text[at] == '$') {
            const size_t start = at++;
            while (at < text.size() && IsNameCharacter(text[at])) ++at;
            // The "$" is passed along, so an unknown variable is refused. In "$fur.l" the scan
            // stops at the dot, and ".l" is copied as plain text.
            result += Evaluator(text.substr(start, at - start), environment).Whole().AsText();
        } else {
            result += text[at++];
        }
    }
    return result;
}

bool IsTrue(std::string_view expression, Environment& environment) {
    return Evaluator(expression, environment).Whole().AsTruth();
}

std::optional<float> ReadNumber(std::string_view text) {
    // "-$x" gives two signs when x is negative.
    if (text.starts_with("--")) text.remove_prefix(2);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "3px" is not a number. `from_chars` also reads "inf" and
    // "nan", which are turned down here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

float Number(std::string_view text) {
    if (auto number = ReadNumber(text)) return *number;
    throw Mistake(fmt::format("\"{}\" is not a number", text));
}

std::string Print(double number) {
    if (!std::isfinite(number)) throw Mistake("an expression has no finite value");
    // Rounds to three decimals, so 1.23456 is written as 1.235. Adding 0.0 turns a negative zero
    // into a plain one: -0.0001 gives "0" and not "-0".
    return fmt::to_string(std::round(number * 1000) / 1000 + 0.0);
}

std::vector<std::string> Pieces(std::string_view text) {
    std::vector<std::string> pieces;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find_first_of(", ", at), text.size());
        // Separators in a row give no empty pieces, so "1, 2" makes two and an empty text makes
        // none.
        if (end > at) pieces.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return pieces;
}

std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& piece : Pieces(text)) numbers.push_back(Number(piece));
    return numbers;
}

} // namespace art
