/*
 * Supplies the wizard's fixed texts for new installations, updates, the user agreement pages and
 * completion. Texts that hold typographic quotes or dashes go through Text, which converts the
 * UTF-8 literal to Windows-1252. Plain-ASCII texts are returned as they stand. Paragraphs are
 * joined with CrLf2, and several pages end with the same pointer to the User's Manual.
 */
#include "installer/wizard_texts.h"

#include "platform/base/cp1252.h"
#include "platform/base/msgbox.h"

namespace kvr::WizardText {
namespace {

// Converts a UTF-8 literal to Windows-1252, so characters such as curly quotes become single
// bytes; pure ASCII comes through unchanged.
std::string Text(const char* utf8)
{
    return Utf8ToCp1252(utf8);
}

std::string ManualPointer()
{
    // Holds curly quotes, so it goes through Text; the welcome, re-installation and completion
    // pages all share it.
    return Text("The User’s Manual in the ‘Corvane Technology’ program group of your applications menu tells how "
                "to un-install the program and covers the other technical matters.");
}

// Kept in ASCII, so it is appended without conversion; it ends both completion pages that report
// no errors.
const char* const kClickLine =
    "If you would like to open the Corvex Installation Log file into Notepad, then Click Here.";

}  // namespace

std::string WelcomeNew()
{
    // Mixes a plain literal with converted text; both are single-byte, so they join into one
    // Windows-1252 string.
    return "Corvane Technology congratulates you for having the curiosity and determination to explore our unique "
           "psychological tool." +
           CrLf2 +
           Text("Before the Corvane Ismerel can be installed, you must accept two agreements: an industry-standard "
                "end user license agreement to install the software and content, and a user agreement to interact "
                "with the program in a self-responsible manner.") +
           CrLf2 + ManualPointer();
}

std::string WelcomeUpdate()
{
    // Asks only for the license agreement, while WelcomeNew asks for two agreements.
    return "Corvane Technology congratulates you for your continuing interest in our unique psychological tool." +
           CrLf2 +
           "Before the Corvane Ismerel can be re-installed, you must once again accept an industry-standard end "
           "user license agreement to update the software and content." +
           CrLf2 + ManualPointer();
}

std::string UserAgreementTitle()
{
    // Plain ASCII title, returned without conversion.
    return "User Agreement: Self-Responsible Use of the Ismerel";
}

std::string MessagePage(int page)
{
    // Pages 1 to 3 have their own text; any other number, 0 and negatives included, gives the last
    // page, so page 4 and page 7 show the same text.
    switch (page) {
    case 1:
        return Text(
            "Some teachings hold that certain of your feelings are unworthy of you and that certain of your "
            "thoughts are powerless. These are harmful fallacies: your own desires and beliefs create your "
            "experience, and every feeling and thought you have tells you something about what you want and what "
            "you believe, so none of it is beneath your notice. Curiosity and "
            "openness widen both your sense of self and your world. The Corvane Ismerel clarifies and amplifies the "
            "intensities of your heart and mind, but ONLY IF YOU ALWAYS LISTEN TO AND ACT FROM YOUR OWN THOUGHTS "
            "AND FEELINGS ABOVE ALL ELSE. If you do not accept this, do not install the program. [Click this "
            "text.]");
    case 2:
        // Holds curly quotes around Natural Wisdom, which Text turns into single Windows-1252
        // bytes.
        return Text(
            "The Corvane Ismerel is a creative tool for self-awareness and decision-making. It helps you only when "
            "you read, write and listen open to any meaning, and only by your own effort: it never decides for "
            "you. It shows you nothing beyond your own intention and knowledge, although part of that knowledge "
            "may be hidden from your view until a response brings it forward. Your desires and beliefs are "
            "reflected in its literary mirror, sometimes plainly and sometimes in images that ask to be read, and "
            "what it reflects is always yours to weigh. As you "
            "learn to listen to your own “Natural Wisdom”, your choices may change, for you will make them from a "
            "fuller knowledge of yourself. [Click this text.]");
    case 3:
        return Text(
            "The Corvane Ismerel is a personal knowledge system, and you hold your dialogues with the Corvane "
            "Ismerel Tessivar in three methods. In Converse you ask questions and make statements about the "
            "circumstances of your life. In Suppose you give your own answers to your own questions. In Comment "
            "you write about the meaning the conversation has for you. Each method has its own prompts and limits, "
            "and you move between them as the dialogue asks. Beyond the dialogues, the Knowledge Library "
            "presents the advanced philosophy on which the program rests, and the help system and the Information "
            "Library give you the instructions and the suggestions for using every part of it well. [Click this "
            "text.]");
    default:
        // Holds curly quotes around the introduction's title, so it also goes through Text.
        return Text(
            "The Corvane Ismerel is meant for self-responsible thinkers, and it works unlike anything you are "
            "likely to have met before. Take the time to learn what it is and what it does before your first "
            "dialogue. Its Help button opens the Information Library. Begin with its ‘Introduction for the New User’, which "
            "leads you on to the instructions and the suggestions, and read them in order before you start "
            "writing; you can come back to them through Help at any time. A little preliminary study prevents most misunderstanding and "
            "improper use, and it lets your dialogues serve what they are made for: a clearer and more honest view "
            "of your own mind and heart. [Click this text.]");
    }
}

std::string TermsOfUse()
{
    // Breaks the line with a single "\r\n" rather than the paragraph break used elsewhere, then
    // indents the terms by ten spaces.
    return "By installing and using the program, you unconditionally agree to the following--" + std::string("\r\n") +
           std::string(10, ' ') +
           Text("You accept full responsibility for being influenced by and for acting upon the ideas, implications "
                "and suggestions of the Corvane Ismerel, and you take them as reflections of your own desires, "
                "beliefs and inner knowledge. The software and text files are made available for your personal use "
                "only. No software or text component extracted from the installation program may be passed on to "
                "anyone in any way, and the program may not be used as a service to others without the written "
                "permission of Corvane Technology. You accept the software “as is”, without warranty of any kind; "
                "you take full responsibility for any computer problem you meet in installing and using it, "
                "whatever its cause, and will hold nobody liable for it.");
}

std::string ReinstallationTitle()
{
    return "Notice of Re-installation";
}

std::string ReinstallationNotice()
{
    return Text("This is a re-installation of the Corvane Ismerel, in which all of the new software and text "
                "elements are updated. Your saved Dialogues and your settings stay as they are.") +
           CrLf2 + ManualPointer();
}

std::string CompletionWithErrors()
{
    // Plain ASCII with straight quotes, so it is returned without going through Text.
    return "Although the installation was finished, the setup encountered one or more unavoidable errors that may "
           "require your manual repair. When you exit, the 'Corvex Install Log' and 'Instructions to Repair "
           "Installation' will open into two Notepads. Save and review those documents." +
           CrLf2 +
           "After you finish, try to open the Corvane Ismerel. If it cannot open, the installation must be repaired." +
           CrLf2 + ManualPointer();
}

std::string CompletionNew()
{
    // Adds the click line after the manual pointer, which the error completion page lacks.
    return "You may open the Corvane Ismerel and the User's Manual from 'Start, Programs, Corvane Technology'. If "
           "you wish to change the program's fixed windows size, open the program, click 'Help', and review the "
           "program options." +
           CrLf2 + ManualPointer() + CrLf2 + kClickLine;
}

std::string CompletionUpdate()
{
    // The shortest completion page: one sentence, the manual pointer and the click line.
    return "You may open the program at any time." + CrLf2 + ManualPointer() + CrLf2 + kClickLine;
}

}  // namespace kvr::WizardText
