#pragma once

#include <string>
#include <string_view>

#include "platform/ui/fields.h"
#include "topics/analysis/curve_sketching/function_library.h"

/// What the pages of the curve-sketching window share: reading their fields, checking terms and finishing a drawing.
namespace topics::analysis {

/// The number in a field, which may be a term such as "2*PI", within ±10^15; throws a `platform::ConversionError`
/// naming the field otherwise.
double fieldNumber(const ui::Edit& field, std::string_view name);

/// Says in a message box that function `name` cannot be read, if the term is not empty and malformed, has a slip or
/// is read only in part ("X)+5"), and whether it did. Terms that refer to themselves or to later functions are left to
/// the drawing, which refuses them.
bool termfehlermelden(const std::string& term, std::string_view name);

/// Keeps term slot 1 among the functions drawn last, adds the evolute if asked, and shows the plot command list in
/// the plot window; a term slot that refers to itself or to a later one gives an error message instead.
void darstellungabschliessen(FunctionLibrary& library, bool evolute);

}  // namespace topics::analysis
