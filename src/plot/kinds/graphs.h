#pragma once

#include "plot/kinds/context.h"

// Graphs of functions of x, and the curves derived from them. All draw with the canvas's pen.
namespace plot {

/// The graph and its caption. A blank term gives neither.
void funktionzeichnen(Context& context, const std::string& term);
/// The graphs for P, P + `parameterschritt`, … up to Q.
void scharzeichnen(Context& context, const std::string& term);
/// The graph of the term's sum over P = `first` … `last`.
void teilsummezeichnen(Context& context, const std::string& term, int first, int last);

/// The first or second derivative. It exists on linear axes only.
void ableitungzeichnen(Context& context, const std::string& term, const std::string& caption, int order);

enum class Variant { MirroredInY = 3, MirroredInX, MirroredInOrigin, Iterated };
/// f(-x), -f(x), -f(-x) or f(f(x)).
void drawVariant(Context& context, const std::string& term, Variant variant);

/// The antiderivative that passes through the origin.
void stammfunktionzeichnen(Context& context, const std::string& term);
/// The relation x = f(y).
void umkehrkurvezeichnen(Context& context, const std::string& term);

/// The graph between two bounds that it reads from the command list, without a caption.
void intervallgraphzeichnen(Context& context, const std::string& term);
/// The same for each of the term slots 1 to 4, with captions.
void intervallgraphenzeichnen(Context& context);

}  // namespace plot
