#pragma once
// The texts the install wizard shows, in Windows-1252.
#include <string>

namespace kvr::WizardText {

std::string WelcomeNew();
std::string WelcomeUpdate();
// The title of the user agreement on the message pages.
std::string UserAgreementTitle();
// Message pages 1 to 4 of a new installation.
std::string MessagePage(int page);
std::string TermsOfUse();
std::string ReinstallationTitle();
std::string ReinstallationNotice();
std::string CompletionWithErrors();
std::string CompletionNew();
std::string CompletionUpdate();

}  // namespace kvr::WizardText
