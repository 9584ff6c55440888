#include "base/solid_request.h"

namespace base {
namespace {

std::optional<SolidMeasures> requested;

}  // namespace

const std::optional<SolidMeasures>& requestedSolid() { return requested; }

SolidRequest::SolidRequest(const SolidMeasures& measures) { requested = measures; }

SolidRequest::~SolidRequest() { requested.reset(); }

}  // namespace base
