/// The named curves, lists and formulas that game-data tables are written with, and the arithmetic that uses them.
/// docs/content.md describes the notation.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace wl::pack {

class Formulas {
public:
    /// A number, or a word taken from a list.
    using Value = std::variant<double, std::string>;
    using Variables = std::map<std::string, Value, std::less<>>;

    Formulas();
    Formulas(const Formulas&) = delete;
    Formulas& operator=(const Formulas&) = delete;

    /// Takes "curve Name = x:y x:y ...", "list Name = word word ..." or "Name(a, b) = expression". A formula may use
    /// only names defined before it, so none can run in a circle.
    void Define(const std::string& line);

    double Number(std::string_view expression, const Variables& variables) const;
    /// The text with each {expression} replaced by its value.
    std::string Fill(std::string_view text, const Variables& variables) const;

private:
    class Reader;
    using Arguments = std::span<const Value>;

    struct Function {
        size_t _Arity;
        std::function<Value(Arguments)> _Body;
        size_t _Order;
    };

    void Add(const std::string& name, size_t arity, std::function<Value(Arguments)> body);
    void AddCurve(const std::string& name, const std::string& points);
    void AddList(const std::string& name, const std::string& words);
    void AddFormula(const std::string& name, const std::string& parameters, const std::string& expression);

    std::map<std::string, Function, std::less<>> _Functions;
};

} // namespace wl::pack
