#pragma once

#include "frame/form.h"

#include <string_view>
#include <vector>

// Every operation form built so far, each defined beside its cycle.
namespace kavro::rectangular {
const FormDescription& areaFacingForm(); // Form2
const FormDescription& pocketForm(); // Form8
const FormDescription& slotForm(); // Form19
const FormDescription& stripFacingForm(); // Form9
const FormDescription& outlineForm(); // Form12
} // namespace kavro::rectangular

namespace kavro::circular {
const FormDescription& circleFacingForm(); // Form3
const FormDescription& innerDiameterForm(); // Form4
const FormDescription& circularPocketForm(); // Form10
const FormDescription& outerDiameterForm(); // Form11
const FormDescription& spiralForm(); // Form20
} // namespace kavro::circular

namespace kavro::drilling {
const FormDescription& lineHolesForm(); // Form5
const FormDescription& circleHolesForm(); // Form6
const FormDescription& gridHolesForm(); // Form7
const FormDescription& arcHolesForm(); // Form13
} // namespace kavro::drilling

namespace kavro {

const std::vector<const FormDescription*>& operationForms();
const FormDescription* findForm(std::string_view name);

} // namespace kavro
