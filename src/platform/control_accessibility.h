#pragma once
// What assistive technology is told of the label and list controls (see
// TLabel and TComboBox).

namespace pelmora::platform {

// Installs the accessible interfaces of the controls, once; the controls'
// constructors call it, and the interfaces are made only when assistive
// technology asks for them.
void InstallControlAccessibility();

}  // namespace pelmora::platform
