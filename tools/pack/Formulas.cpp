/*
 * Evaluates the expressions of data tables straight from their text, without building a tree.
 * Define turns each line into an entry of one function table that also holds the built-ins, so
 * curves, lists and formulas are all called alike. Number and Fill run a Reader over an
 * expression; the Reader looks names up among the variables first and then in that table, and a
 * formula's body starts a further Reader on its own text. Each entry's order number limits which
 * others it may call, so definitions must come in order of dependence.
 */
#include "pack/Formulas.h"

#include "base/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

namespace wl::pack {
namespace {

using Value = Formulas::Value;

constexpr int ShownDecimals = 4;

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The whole text must be a number: "3x" gives nothing rather than 3.
std::optional<double> ParseNumber(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// List items are stored as words, so one that spells a number, such as "10", becomes usable in
// arithmetic here.
double ToNumber(const Value& value)
{
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const auto number = ParseNumber(std::get<std::string>(value)))
        return *number;
    throw Error("\"{}\" is not a number", std::get<std::string>(value));
}

/// Never with an exponent or a needless point, so that a whole number reads as an integer cell.
std::string ToText(const Value& value)
{
    if (const std::string* word = std::get_if<std::string>(&value))
        return *word;
    // A division by zero does not throw while it is worked out; its infinity is stopped here,
    // before it can reach a table.
    if (!std::isfinite(ToNumber(value)))
        throw Error("the result is not a finite number");
    std::string text = fmt::format("{:.{}f}", ToNumber(value), ShownDecimals);
    // The fixed format has always written a point, so only decimals lose their zeros: 100 goes
    // from "100.0000" to "100." to "100", and 2.5 becomes "2.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

/// A whole number of at most three significant digits, as a price tag would show it.
double Nice(double number)
{
    // For 12345 the logarithm's floor is 4, so the step is 10^2 and the result 12300. Below 1000
    // the step stays 1, which also covers 0, whose logarithm is minus infinity.
    const double step = std::pow(10, std::max(std::floor(std::log10(std::abs(number))) - 2, 0.0));
    return std::round(number / step) * step;
}

} // namespace

/// Works an expression out while reading it; each operation reads the operators that bind alike.
class Formulas::Reader {
public:
    Reader(const Formulas& formulas, std::string_view text, const Variables& variables, size_t known)
        : _Formulas(formulas), _Rest(text), _Variables(variables), _Known(known)
    {
    }

    // Text left over is an error, so "1 2" fails instead of giving 1.
    Value Whole()
    {
        Value value = Comparison();
        SkipSpaces();
        if (!_Rest.empty())
            throw Error("cannot read \"{}\"", _Rest);
        return value;
    }

private:
    // Binds loosest and does not chain: in "a<b<c" the second sign is left unread, and Whole
    // refuses it. Both sides must be numbers, and equality is exact.
    Value Comparison()
    {
        Value left = Sum();
        if (Take('<'))
            return ToNumber(left) < ToNumber(Sum()) ? 1.0 : 0.0;
        if (Take('='))
            return ToNumber(left) == ToNumber(Sum()) ? 1.0 : 0.0;
        return left;
    }

    // Looping instead of recursing groups from the left: 10-3-2 is 5. Without an operator the
    // value passes through unconverted, which is how a word survives to the result.
    Value Sum()
    {
        for (Value left = Product();;) {
            if (Take('+'))
                left = ToNumber(left) + ToNumber(Product());
            else if (Take('-'))
                left = ToNumber(left) - ToNumber(Product());
            else
                return left;
        }
    }

    Value Product()
    {
        for (Value left = Power();;) {
            if (Take('*'))
                left = ToNumber(left) * ToNumber(Power());
            else if (Take('/'))
                left = ToNumber(left) / ToNumber(Power());
            else if (Take('%'))
                left = std::fmod(ToNumber(left), ToNumber(Power()));
            else
                return left;
        }
    }

    // Recursion on the right groups from the right, so 2^3^2 is 2^9 = 512. The minus is taken
    // before the base, so -2^2 is -4, while 2^-1 still reads as 0.5.
    Value Power()
    {
        if (Take('-'))
            return -ToNumber(Power());
        Value base = Operand();
        return Take('^') ? std::pow(ToNumber(base), ToNumber(Power())) : base;
    }

    Value Operand()
    {
        if (Take('(')) {
            Value inner = Comparison();
            Close();
            return inner;
        }
        if (Take('\''))
            return Quoted();
        // The failed Takes above have already skipped the blanks, so the word starts at once. It
        // holds only letters, digits and points; an underscore would end it.
        const auto end = std::ranges::find_if(_Rest, [](unsigned char c) { return !std::isalnum(c) && c != '.'; });
        const std::string_view word(_Rest.begin(), end);
        if (word.empty())
            throw Error("a value is missing before \"{}\"", _Rest);
        _Rest.remove_prefix(word.size());
        if (const auto number = ParseNumber(word))
            return *number;
        // Variables come first, so a parameter hides a function of the same name.
        const auto variable = _Variables.find(word);
        return variable != _Variables.end() ? variable->second : Call(word);
    }

    Value Quoted()
    {
        const size_t end = _Rest.find('\'');
        if (end == _Rest.npos)
            throw Error("a quote is not closed");
        const std::string word(_Rest.substr(0, end));
        _Rest.remove_prefix(end + 1);
        return word;
    }

    // Arguments are worked out before the body runs, even for "if", so a fault in the branch not
    // chosen still throws. A function without parameters is called by its bare name; empty
    // brackets fail, since Comparison expects a value.
    Value Call(std::string_view name)
    {
        const auto found = _Formulas._Functions.find(name);
        if (found == _Formulas._Functions.end() || found->second._Order >= _Known)
            throw Error("{} is not defined before its use", name);
        std::vector<Value> arguments;
        if (Take('(')) {
            do
                arguments.push_back(Comparison());
            while (Take(','));
            Close();
        }
        if (arguments.size() != found->second._Arity)
            throw Error("{} takes {} values, not {}", name, found->second._Arity, arguments.size());
        return found->second._Body(arguments);
    }

    void SkipSpaces() { _Rest.remove_prefix(std::min(_Rest.find_first_not_of(' '), _Rest.size())); }

    // Blanks are skipped even when the sign is not there, and nothing else is consumed then, so
    // callers can try one sign after another.
    bool Take(char sign)
    {
        SkipSpaces();
        const bool found = _Rest.starts_with(sign);
        _Rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void Close()
    {
        if (!Take(')'))
            throw Error("a bracket is not closed");
    }

    const Formulas& _Formulas;
    // What is still unread. Each method cuts what it has read off the front, so the text viewed
    // must outlive the Reader.
    std::string_view _Rest;
    const Variables& _Variables;
    /// How many functions, in order of definition, the expression may use.
    size_t _Known;
};

Formulas::Formulas()
{
    Add("round", 1, [](Arguments x) { return std::round(ToNumber(x[0])); });
    Add("floor", 1, [](Arguments x) { return std::floor(ToNumber(x[0])); });
    Add("nice", 1, [](Arguments x) { return Nice(ToNumber(x[0])); });
    Add("min", 2, [](Arguments x) { return std::min(ToNumber(x[0]), ToNumber(x[1])); });
    Add("max", 2, [](Arguments x) { return std::max(ToNumber(x[0]), ToNumber(x[1])); });
    // Only the condition has to be a number; either branch may be a word.
    Add("if", 3, [](Arguments x) { return ToNumber(x[0]) != 0 ? x[1] : x[2]; });
}

void Formulas::Define(const std::string& line)
{
    // The first "=" ends the head, so any later one in the body is a comparison.
    const size_t equals = line.find('=');
    std::string head = line.substr(0, equals);
    std::ranges::replace_if(
        head, [](char c) { return c == '(' || c == ',' || c == ')'; }, ' ');
    const std::vector<std::string> names = Words(head);
    if (equals == std::string::npos || names.empty())
        throw Error("a definition reads \"Name = ...\"");

    const std::string body = line.substr(equals + 1);
    // The first word decides the kind, so no formula can be called "curve" or "list".
    if (names[0] == "curve")
        AddCurve(names.back(), body);
    else if (names[0] == "list")
        AddList(names.back(), body);
    else
        AddFormula(names[0], head.substr(head.find(names[0]) + names[0].size()), body);
}

double Formulas::Number(std::string_view expression, const Variables& variables) const
{
    return ToNumber(Reader(*this, expression, variables, _Functions.size()).Whole());
}

std::string Formulas::Fill(std::string_view text, const Variables& variables) const
{
    std::string filled;
    // Moves past each closing brace, so a value that was put in is not searched for braces again.
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == text.npos)
            throw Error("a brace is not closed");
        filled += text.substr(0, open);
        filled += ToText(Reader(*this, text.substr(open + 1, close - open - 1), variables, _Functions.size()).Whole());
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

void Formulas::Add(const std::string& name, size_t arity, std::function<Value(Arguments)> body)
{
    // Nothing is ever removed, so the size before insertion serves as the next order number.
    if (!_Functions.emplace(name, Function{arity, std::move(body), _Functions.size()}).second)
        throw Error("{} is defined twice", name);
}

void Formulas::AddCurve(const std::string& name, const std::string& points)
{
    // The map sorts the points, so they may be written in any order; for a repeated x the last one
    // counts. Heights must be above 0 because the curve works with their ratio.
    std::map<double, double> heights;
    for (const std::string& point : Words(points)) {
        const size_t colon = point.find(':');
        if (colon == std::string::npos || ToNumber(point.substr(colon + 1)) <= 0)
            throw Error("the point \"{}\" is not x:y with y above 0", point);
        heights[ToNumber(point.substr(0, colon))] = ToNumber(point.substr(colon + 1));
    }
    if (heights.size() < 2)
        throw Error("a curve needs two points");

    // Between two points the height grows by a steady factor; beyond either end it goes on as it did last.
    Add(name, 1, [heights](Arguments arguments) {
        const double x = ToNumber(arguments[0]);
        // Picks the two points to work from: those around x, or the first or last pair when x lies
        // outside them.
        auto right = heights.upper_bound(x);
        if (right == heights.begin())
            ++right;
        else if (right == heights.end())
            --right;
        const auto& [x0, y0] = *std::prev(right);
        const auto& [x1, y1] = *right;
        // With 0:100 and 10:400, x = 5 gives 100 * 4^0.5 = 200, and x = 20 gives 100 * 4^2 = 1600.
        return y0 * std::pow(y1 / y0, (x - x0) / (x1 - x0));
    });
}

void Formulas::AddList(const std::string& name, const std::string& words)
{
    Add(name, 1, [name, items = Words(words)](Arguments arguments) {
        const double index = ToNumber(arguments[0]);
        // Items count from 0 and a fraction is cut off, so 1.7 takes item 1. The negated test also
        // refuses NaN.
        if (!(index >= 0 && index < static_cast<double>(items.size())))
            throw Error("the list {} has no item {}", name, index);
        return items[static_cast<size_t>(index)];
    });
}

void Formulas::AddFormula(const std::string& name, const std::string& parameters, const std::string& expression)
{
    const std::vector<std::string> names = Words(parameters);
    // The text is read anew at each call, so a mistake in it shows at first use, not at Define.
    // `known` is taken before Add inserts the formula, which therefore cannot call itself. The
    // body keeps `this`, so the object must not move.
    Add(name, names.size(), [this, names, expression, known = _Functions.size()](Arguments arguments) {
        // The body sees its own parameters only, not the caller's variables.
        Variables variables;
        for (size_t i = 0; i < names.size(); ++i)
            variables[names[i]] = arguments[i];
        return Reader(*this, expression, variables, known).Whole();
    });
}

} // namespace wl::pack
