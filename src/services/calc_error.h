#pragma once
// The faults that end a calculation pass. Each is raised where it happens and
// shown by the application's default error box; the texts are German in every
// interface language.

#include <stdexcept>
#include <string>
#include <utility>

namespace pelmora {

class CalcError : public std::runtime_error {
public:
    explicit CalcError(std::string message)
        : std::runtime_error(message), message_(std::move(message)) {}
    // The whole message. what() is a C string and ends at the first NUL, which
    // a quoted text that is not a number may hold.
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

[[noreturn]] void RaiseInvalidOperation();  // "Ungültige Gleitkommaoperation"
[[noreturn]] void RaiseZeroDivide();        // "Gleitkommadivision durch Null"
[[noreturn]] void RaiseOverflow();          // "Gleitkommaüberlauf"
[[noreturn]] void RaiseNotANumber(
    const std::string& text);  // "'%s' ist kein gültiger Gleitkommawert"

// Checked 80-bit arithmetic: operands are finite, a result that leaves the
// finite range raises the fault the FPU would report. Underflow gives 0 (or a
// denormal) without a message.
namespace fp {
long double Checked(long double r);  // inf -> overflow, NaN -> invalid
long double Add(long double a, long double b);
long double Sub(long double a, long double b);
long double Mul(long double a, long double b);
long double Div(long double a, long double b);  // b == 0: zero divide, 0/0 invalid
long double Sqrt(long double x);                // x < 0: invalid
long double Ln(long double x);                  // x < 0: invalid, x == 0: zero divide
long double Log10(long double x);
long double Exp(long double x);
// Truncation toward zero into a 64-bit integer; beyond its range: invalid.
long long Trunc(long double x);
// The same into a 32-bit integer (turn counts); beyond its range: invalid.
int Trunc32(long double x);
}  // namespace fp

}  // namespace pelmora
