/*
 * Gathers the operation forms into one list, built once on first use in a fixed order, and finds a
 * form by its name; findForm walks that list and returns the first form whose name matches.
 */
#include "cycles/forms.h"

namespace kavro {

const std::vector<const FormDescription*>& operationForms()
{
    static const std::vector<const FormDescription*> forms = {
        &circular::circleFacingForm(),
        &circular::innerDiameterForm(),
        &circular::circularPocketForm(),
        &circular::outerDiameterForm(),
        &circular::spiralForm(),
        &rectangular::areaFacingForm(),
        &rectangular::pocketForm(),
        &rectangular::slotForm(),
        &rectangular::stripFacingForm(),
        &rectangular::outlineForm(),
        &drilling::lineHolesForm(),
        &drilling::circleHolesForm(),
        &drilling::gridHolesForm(),
        &drilling::arcHolesForm(),
    };
    return forms;
}

const FormDescription* findForm(std::string_view name)
{
    for (const FormDescription* form : operationForms())
        if (form->name == name)
            return form;
    // An unknown name gives null, which the caller must check before using the result.
    return nullptr;
}

} // namespace kavro
