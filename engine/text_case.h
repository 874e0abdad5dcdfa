#pragma once
// Letter case of one Windows-1252 character.

namespace kvr {

char LowerCaseChar(char c);

}  // namespace kvr
