#pragma once

/// Lets assistive tools read a password field only as the characters that it shows.
///
/// Qt Quick 6.4 hands them a field's text whatever its echo mode, so a remembered password would be read out in clear,
/// and its search for the word at an offset never ends in a text that holds no word, as a mask does.
namespace PasswordFieldAccessibility {

/// Takes over the accessible side of every text field and the news of its changes. Safe to call more than once.
void install();

} // namespace PasswordFieldAccessibility
