#pragma once

#include "frame/form.h"

#include <string_view>
#include <vector>

namespace kavro {

// Every operation form built so far, each defined beside its cycle.
const FormDescription& circleFacingForm(); // Form3
const FormDescription& rectangularPocketForm(); // Form8
const FormDescription& lineHolesForm(); // Form5

const std::vector<const FormDescription*>& operationForms();
const FormDescription* findForm(std::string_view name);

} // namespace kavro
