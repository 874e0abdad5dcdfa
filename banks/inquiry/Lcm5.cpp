/*
 * Fills bank 5 through one BankFill created in LoadLcm5 and passed to helpers that append in the
 * order LoadLcm5 calls them, so each entry's slot depends on every entry added before it. Most
 * runs are Expand calls over word lists, with slots listed slowest first and the last slot
 * changing from each entry to the next. AddRuns turns a table of lead words and value lists into
 * one entry per value, lead by lead. LoadLcm5 itself adds the hyphenated entry before
 * AddFocusConcept and AddHealthAdjectives, while the later helpers add their own. Run and the stem
 * table hold references to lists local to their function, which therefore must live until the
 * Expand calls reading them return.
 */
#include "banks/bank_fill.h"
#include "banks/expand.h"

#include <string_view>
#include <vector>

namespace kvr {

namespace {

using List = std::vector<std::string_view>;

// One run of a lead word and the values that follow it, one entry each.
struct Run {
    // The single value of the lead slot; the pattern puts a blank before it and another between it
    // and the value.
    std::string_view Lead;
    // A reference to a list owned by the caller, which must outlive the AddRuns call that reads
    // it.
    const List& Values;
};

void AddRuns(BankFill& fill, const std::vector<Run>& runs)
{
    // The lead slot has one value, so only the value slot advances: {"Imagine", associated} gives
    // " Imagine an experience associated with", " Imagine a circumstance associated with", "
    // Imagine a situation associated with". Runs are stored in vector order, and a run whose list
    // is empty stores nothing, since Expand returns at once when a slot has no values.
    for (const auto& r : runs)
        Expand(fill, " {lead} {value}", {{"lead", {r.Lead}}, {"value", r.Values}});
}

// Focus frames: a verb and a frame that ends in a word awaiting its object.
void AddFocusConcept(BankFill& fill)
{
    // Each list is read only by the runs that name it; a list read by two runs is stored twice,
    // once after each lead, at each run's place in the table.
    const List associated = {"an experience associated with", "a circumstance associated with",
                             "a situation associated with"};
    const List visual = {"an image from", "the image suggested by", "an experience from",
                         "a circumstance reminded by", "a situation reminded by"};
    const List creative = {"an image from", "the image suggested by", "a fantasy stimulated by",
                           "a memory reminded by", "an experience from"};
    const List lived = {"a fantasy stimulated by", "a memory reminded by", "the circumstance suggested by",
                        "the situation suggested by"};
    // examined has just two frames, so the Examine run is 2 entries long.
    const List examined = {"the circumstance suggested by", "the situation suggested by"};
    const List seen = {"an image from", "the image suggested by", "a circumstance reminded by",
                       "a situation reminded by"};
    // The sensing lists share many frames but differ in wording ("feeling of", "sensation from",
    // "intensity of"), so each lead keeps its own list rather than a common one.
    const List sensed = {"the affect of", "the feeling of", "the emotion evoked by", "the energy represented by",
                         "the spirit represented by", "the vitality represented by", "an impulse evoked by",
                         "the motivation behind", "the influence of"};
    const List felt = {"the affect of", "the emotion evoked by", "a sensation from", "the energy represented by",
                       "the spirit represented by", "the intensity of", "the vitality represented by",
                       "the impulse stimulated by", "the motivation behind", "the influence of"};
    const List experienced = {"the affect of", "the feeling of", "the emotion evoked by", "a sensation from",
                              "the energy stimulated by", "the spirit represented by", "the intensity stimulated by",
                              "the vitality represented by"};
    const List sensitive = {"the affect of", "the feeling of", "the emotion evoked by", "the energy stimulated by",
                            "the intensity of", "the influence of"};
    const List responsive = {"the affect of", "the feeling of", "the emotion in", "the sensation evoked by",
                             "the energy stimulated by", "the intensity reminded by", "the impulse evoked by",
                             "the motivation stimulated by"};
    const List learned = {"the meaning of", "the personal meaning implied by", "the implication of",
                          "the significance of", "the relevance of", "the importance of", "the purpose of",
                          "the belief embodied in", "the belief suggested by", "the viewpoint embodied in",
                          "the perspective embodied in", "the personal truth implied by",
                          "the personal significance implied by"};
    const List recognized = {"the meaning of", "the personal meaning implied by", "the implication of",
                             "the value of", "the significance of", "the relevance of", "the importance of",
                             "the purpose of", "the necessity suggested by", "the timeliness reminded by",
                             "the challenge implied by", "the belief embodied in", "the belief suggested by",
                             "the viewpoint embodied in", "the perspective embodied in",
                             "the personal truth implied by", "the personal significance implied by",
                             "the reasoning suggested by"};
    // Understanding takes the recognized frames with its own necessity frame.
    List understood = recognized;
    // Index 8 of the copy is "the necessity suggested by"; only that frame differs, and recognized
    // keeps its own wording because understood is a separate vector.
    understood[8] = "the necessity reminded by";
    const List identified = {"the meaning of", "the personal meaning suggested by", "the implication of",
                             "the challenge suggested by", "the belief embodied in", "the belief suggested by",
                             "the viewpoint embodied in", "the perspective embodied in",
                             "the reasoning suggested by"};
    const List thought = {"the meaning of", "the personal meaning implied by", "the implication of",
                          "the belief embodied in", "the belief suggested by", "the viewpoint embodied in",
                          "the perspective embodied in", "the personal truth implied by",
                          "the personal significance implied by", "the reasoning suggested by"};
    const List determined = {"the meaning of", "the personal meaning suggested by", "the implication of",
                             "the value of", "the significance of", "the relevance of", "the purpose of",
                             "the necessity implied by", "the timeliness implied by", "the challenge implied by",
                             "the belief implied by", "the belief suggested by", "the viewpoint suggested by",
                             "the perspective suggested by", "the personal truth implied by",
                             "the personal significance implied by", "the reasoning suggested by"};
    const List interpreted = {"the meaning of", "the personal meaning implied by", "the implication of",
                              "the belief suggested by", "the belief implied by", "the viewpoint implied by",
                              "the perspective implied by", "the personal truth implied by",
                              "the personal significance implied by"};
    // practical is read by the last three runs, after Identify, Recognize and Think about.
    const List practical = {"the utility of", "the reality of", "the applicability of", "the practicality of",
                            "an application suggested by", "a use for"};

    // Twenty-nine runs giving 243 entries; "Experience", "Recognize" and "Think about" each lead
    // two runs with different lists, so those leads appear in two separate places in the bank.
    AddRuns(fill, {
                      {"Imagine", associated},
                      {"Remember", associated},
                      {"Visualize", visual},
                      {"Picture", visual},
                      {"Fantasize", visual},
                      {"Create", creative},
                      {"Form", creative},
                      {"Experience", lived},
                      {"Examine", examined},
                      {"See", seen},
                      {"Sense", sensed},
                      {"Feel", felt},
                      {"Experience", experienced},
                      {"Be sensitive to", sensitive},
                      {"Be responsive to", responsive},
                      {"Learn", learned},
                      {"Discover", learned},
                      {"Recognize", recognized},
                      {"Understand", understood},
                      {"Identify with", identified},
                      {"Think about", thought},
                      {"Realize", thought},
                      {"Determine", determined},
                      {"Intuit", determined},
                      {"Interpret", interpreted},
                      {"Translate", interpreted},
                      {"Identify", practical},
                      {"Recognize", practical},
                      {"Think about", practical},
                  });
}

// An article and a compound adjective of something harmful to or lacking in
// health, pleasure, love, mind, spirit and body.
void AddHealthAdjectives(BankFill& fill)
{
    // Lists are in stored order; healthKind serves two stems, joy three, state four, and spent,
    // mind, body and care two each.
    const List health = {"inactive", "harmful", "unconscious", "ignorant", "insensitive", "careless", "exhausting",
                         "diminishing", "inhibiting", "depressing", "unwholesome", "degrading", "weakening",
                         "draining", "imbalancing", "irresponsible", "foolish", "reckless", "discouraging",
                         "detrimental", "undesirable", "disadvantageous", "pessimistic"};
    const List healthKind = {"unconscious", "ignorant", "exhausting", "diminishing", "degrading", "weakening",
                             "irresponsible", "discouraging", "undesirable"};
    const List joy = {"degrading", "diminished", "draining", "drained", "forbidding", "excluded", "weakening",
                      "weakened", "exhausting", "exhausted", "devoid", "inhibiting", "discouraging", "absent",
                      "suppressed"};
    const List state = {"unsatisfying", "unfulfilling", "undesirable", "displeasing", "boring", "unpleasurable",
                        "unenlightening", "unenlightened", "inactive", "inhibited", "turbulent", "depressing",
                        "impotent", "diminished", "undeveloped", "weakening", "exhausting", "unstable",
                        "uncomfortable", "inhibiting"};
    const List spent = {"draining", "drained", "exhausted", "suppressed"};
    const List mind = {"displeasing", "unenlightened", "inactive", "depressing", "degrading", "weakening",
                       "stressing", "hindering", "exhausting", "unconscious", "unsatisfied", "unfulfilled"};
    const List body = {"draining", "weakening", "exhausting", "inhibiting", "ignorant", "unconscious", "detrimental",
                       "undesirable", "unsatisfying", "inactive", "depressing", "degrading", "unnourishing",
                       "uncomfortable", "harmful", "demanding", "stressing", "hindering"};
    const List therapy = {"unsatisfying", "unfulfilling", "undesirable", "disadvantageous", "displeasing",
                          "unenlightening", "unenlightened", "misconceived", "impotent", "weakened", "ignorant",
                          "unconscious", "detrimental", "degraded", "absent"};
    const List care = {"ignorant", "diminishing", "degrading", "weakening", "irresponsible", "foolish",
                       "discouraging", "detrimental", "undesirable", "disadvantageous"};

    // Stem and Adjectives refer to views and lists owned by this function, which stay alive
    // through the loop.
    const struct {
        std::string_view Stem;
        const List& Adjectives;
    } stems[] = {
        {"health", health},       {"mental-health", healthKind}, {"physical-health", healthKind},
        {"pleasure", joy},        {"love", joy},                 {"passion", joy},
        {"mentally", state},      {"spiritually", state},        {"physically", state},
        {"sexually", state},      {"physically", spent},         {"sexually", spent},
        {"intellect", mind},      {"intuition", mind},           {"body", body},
        {"sex", body},            {"therapeutically", therapy},  {"hygiene", care},
        {"nutrition", care},
    };
    // Nineteen stems, each its own run, in table order, the same order as bank 4's healthy stems.
    for (const auto& s : stems) {
        // "An" before the stems that open with a vowel sound.
        std::string_view article = s.Stem == "intellect" || s.Stem == "intuition" ? "An" : "A";
        // article and stem each have one value, so only adjective advances: " A health-inactive",
        // " A health-harmful" and so on, one entry per adjective.
        Expand(fill, " {article} {stem}-{adjective}",
               {{"article", {article}}, {"stem", {s.Stem}}, {"adjective", s.Adjectives}});
    }
}

// Relationship phrases, leads with a modal verb and the topic nouns.
void AddLeadsAndTopics(BankFill& fill)
{
    // The hyphenated entry comes first, then 28 relationship texts; repeated texts such as " A
    // relationship with" and " To" keep a slot each.
    fill.Add(" An-relationship-with");
    fill.Add({" A relationship with", " An association with", " An affiliation with", " A relationship with",
              " An association with", " An affiliation with", " An interdependence with", " A partnership with",
              " An involvement with", " A collaboration with", " An activity shared with",
              " A co-participation with", " A co-creation with", " An adventure with", " A pursuit shared with",
              " A project shared with", " A communication with", " A communication with",
              " An opportunity created by", " An opportunity shared with", " A circumstance shared with",
              " A circumstance created by", " A situation shared with", " A situation created by",
              " An environment shared with", " A community shared with", " To", " To"});

    fill.Add(" Ask-you-can");
    // Five texts twice, 10 entries.
    fill.Repeat({" You can", " You should", " You can", " You should", " You could"}, 2);
    // 5 entries, " It is important that you" first; slot names are matched exactly, and a pattern
    // naming a slot not in its list makes Expand throw std::logic_error.
    Expand(fill, " It is {A} that you",
           {{"A", {"important", "necessary", "essential", "empowering", "advantageous"}}});
    // 3 entries, " It would be enlightening if you" first.
    Expand(fill, " It would be {A} if you", {{"A", {"enlightening", "nourishing", "useful"}}});
    // The slot list, not the pattern, sets the counting: M is listed first and so is slowest,
    // giving " Your belief could change if you", " Your viewpoint could change if you", " Your
    // attitude could change if you", then the same three with "may".
    Expand(fill, " Your {N} {M} change if you",
           {{"M", {"could", "may"}}, {"N", {"belief", "viewpoint", "attitude"}}});
    // C slowest: " Ask yourself if you can", " Ask yourself if you will", " Ask yourself if you
    // should", then the three "whether or not" entries.
    Expand(fill, " Ask yourself {C} you {V}", {{"C", {"if", "whether or not"}}, {"V", {"can", "will", "should"}}});
    // L slowest: the four tails after "Admit to yourself", then the same four after "Think about",
    // 8 entries.
    Expand(fill, " {L} {T}",
           {{"L", {"Admit to yourself", "Think about"}},
            {"T", {"why you should", "how you can", "why it is important that you", "how important it is that you"}}});
    // M slowest and V fastest: " Consider that you can", " Accept that you can", " Admit that you
    // can", " Admit to yourself that you can", then the four with "should".
    Expand(fill, " {V} that you {M}",
           {{"M", {"can", "should"}}, {"V", {"Consider", "Accept", "Admit", "Admit to yourself"}}});
    // 5 entries; " The point is that you should" is stored twice.
    Expand(fill, " The {N} is that you should", {{"N", {"point", "point", "idea", "issue", "concern"}}});

    // The same three modals as statement leads and as question leads.
    fill.Add(" You-can-w");
    // " You will", " You can", " You should"; the run after the next hyphenated entry stores the
    // capitalized modals before " you".
    Expand(fill, " You {M}", {{"M", {"will", "can", "should"}}});
    fill.Add(" Can-you-w");
    Expand(fill, " {M} you", {{"M", {"Will", "Can", "Should"}}});

    fill.Add(" The-point");
    // times = 2 stores the nine topics, then the same nine again, 18 entries; the next run does
    // the same with its nine.
    Expand(fill, " The {A}",
           {{"A", {"topic", "subject", "theme", "thought", "idea", "point", "issue", "concern", "personal truth"}}}, 2);
    Expand(fill, " The {B}",
           {{"B", {"experience", "quality of life", "emotion", "condition", "situation", "circumstance", "possibility",
                   "likelihood", "memory"}}},
           2);
    // N slowest: " The hidden question", " The implied question", " The unstated question", " The
    // undeclared question", then the four adjectives with each request, 12 entries.
    Expand(fill, " The {A} {N}",
           {{"N", {"question", "request for knowledge", "request for direction"}},
            {"A", {"hidden", "implied", "unstated", "undeclared"}}});
    // L slowest: " Your own answer to the implied question" through the five adjectives, then
    // "Your answer" and "The answer you want", 15 entries.
    Expand(fill, " {L} to the {A} question",
           {{"L", {"Your own answer", "Your answer", "The answer you want"}},
            {"A", {"implied", "hidden", "secret", "unstated", "undeclared"}}});
    // Five texts twice, 10 entries.
    fill.Repeat({" Your insight", " Your foresight", " Your hindsight", " Your own hidden knowledge",
                 " Your own natural wisdom"},
                2);
    // C slowest: " Your need for change", " Your hope for change" through " Your motivation for
    // change", then the seven with "to change" and with "to make a change", 21 entries.
    Expand(fill, " Your {N} {C}",
           {{"C", {"for change", "to change", "to make a change"}},
            {"N", {"need", "hope", "desire", "hidden desire", "secret desire", "impulsion", "motivation"}}});
}

// Question words with the tails that make them leads about help and method.
void AddQuestionLeads(BankFill& fill)
{
    // help and placeTime open with a repeated tail, so the first two entries of each run using
    // them are identical.
    const List help = {"helps you", "helps you", "does help you", "helps you to", "can help you", "may help you",
                       "could help you", "might help you", "should help you"};
    const List placeTime = {"to", "to", "you do", "you can", "you do", "you can", "you could", "you might",
                            "you should"};
    const List reason = {"you do", "you can", "you could", "you might", "you should"};
    const List manner = {"to", "to", "to", "you can", "you can", "you can", "you could", "you might", "you should"};

    fill.Add(" Method-y");
    // With times = 3 the nine-entry run, " What helps you" to " What should help you", is stored
    // three times in a row, 27 entries.
    Expand(fill, " What {T}", {{"T", help}}, 3);
    Expand(fill, " Who {T}", {{"T", help}}, 2);
    Expand(fill, " When {T}", {{"T", placeTime}});
    Expand(fill, " Where {T}", {{"T", placeTime}});
    // reason's five tails stored four times, 20 entries.
    Expand(fill, " Why {T}", {{"T", reason}}, 4);
    // manner's three "to", three "you can" and three modals, twice, 18 entries.
    Expand(fill, " How {T}", {{"T", manner}}, 2);

    // The same question words with shorter tails.
    const List shortHelp(help.begin(), help.begin() + 6);
    // With shortHelp, help's first six tails from "helps you" to "may help you", these lists give
    // the Symbol-y runs of 18, 12, 5, 5, 10 and 10 entries.
    const List shortPlaceTime = {"you", "you", "you do", "you can", "you could"};
    const List shortReason = {"you", "you", "you do", "you can", "you should"};

    fill.Add(" Symbol-y");
    Expand(fill, " What {T}", {{"T", shortHelp}}, 3);
    Expand(fill, " Who {T}", {{"T", shortHelp}}, 2);
    Expand(fill, " When {T}", {{"T", shortPlaceTime}});
    Expand(fill, " Where {T}", {{"T", shortPlaceTime}});
    Expand(fill, " Why {T}", {{"T", shortReason}}, 2);
    // How reuses shortReason rather than a list of its own, so its tails are those of the Why run.
    Expand(fill, " How {T}", {{"T", shortReason}}, 2);

    // Trust, knowing and awareness, and what something is.
    fill.Add(" Do-know-what-is");
    // Five runs of five verbs each, 25 entries, " Do you trust" first.
    Expand(fill, " Do you {V}", {{"V", {"trust", "accept", "appreciate", "validate", "embrace"}}});
    Expand(fill, " Will you {V}", {{"V", {"trust", "accept", "appreciate", "verify", "embrace"}}});
    Expand(fill, " Do you {V}", {{"V", {"know", "realize", "recognize", "acknowledge", "understand"}}});
    Expand(fill, " Are you {V}", {{"V", {"aware of", "exploring", "acknowledging", "investigating", "testing"}}});
    Expand(fill, " Will you {V}",
           {{"V", {"become aware of", "explore", "acknowledge", "investigate", "understand"}}});
    // Four identical " What is" entries, each in its own slot.
    fill.Repeat(" What is", 4);
    // 6 entries, " What do you think is" first, then 2 with "would".
    Expand(fill, " What do you {V} is", {{"V", {"think", "imagine", "feel", "sense", "suppose", "presume"}}});
    Expand(fill, " What would you {V} is", {{"V", {"suppose", "presume"}}});
}

// The user's beliefs, desires, motives, priorities, choices and conflicts.
void AddBeliefs(BankFill& fill)
{
    fill.Add(" Your-belief-a");
    // Repeated texts in the list, such as " A belief" and " Your belief", take one slot per
    // occurrence.
    fill.Add({" A belief", " A belief", " Your belief", " Your belief", " An unconscious belief",
              " A hidden belief", " A secret belief", " An unrecognized belief", " Your attitude",
              " Your expectation", " Your conviction", " Your speculation", " Your desire", " Your hope",
              " Your want", " Your need", " Your longing", " Your purpose", " Your intention",
              " Your motivation", " Your impulse", " Your commitment", " A challenge", " A choice",
              " A decision", " Your priority", " Your choice", " Your decision", " Your preference",
              " Your inclination", " Your personal truth", " Your presumption", " Your pretense",
              " Your curiosity", " Your exploration", " Your philosophy", " Your reasoning"});
    // Thirty topics, one entry each, " Your belief about your self" through " Your belief about
    // the female".
    Expand(fill, " Your belief about {X}",
           {{"X", {"your self", "the self", "others", "your world", "your reality", "the past", "the future",
                   "mental health", "spiritual health", "physical health", "your circumstance", "your behavior",
                   "the mind", "your mind", "the body", "your body", "intuition", "intellect", "your intuition",
                   "your intellect", "spiritual reality", "physical reality", "enjoyment", "necessity",
                   "masculine characteristics", "feminine characteristics", "your masculine characteristics",
                   "your feminine characteristics", "the male", "the female"}}});
    // " A conscious belief" and other kinds recur here and appear in the list before; each
    // occurrence is a separate entry.
    fill.Add({" Your attitudes", " Your expectations", " An idea about your self", " An idea about your world",
              " An idea about your reality", " Your philosophy", " A conscious belief",
              " An unconscious belief", " A secret belief", " A hidden belief", " A conscious belief",
              " An unconscious belief", " A surface belief", " A secret belief", " An obvious belief",
              " A hidden belief", " A personal belief", " A cultural belief", " Your personal viewpoint",
              " Your adopted cultural viewpoint", " An idea you have learned in school",
              " An idea you know from experience", " A personal idea of truth", " A cultural idea of truth"});
    // A second run of 15 topics; "others" is in both runs, so " Your belief about others" is
    // stored twice in the bank.
    Expand(fill, " Your belief about {X}",
           {{"X", {"others", "power", "self-power", "your self-power", "worth", "self-worth", "your self-worth",
                   "your capabilities", "your opportunities", "your empowerment", "your worthiness",
                   "your freedom", "your responsibility", "your comfort", "your challenge"}}});
    // A is slowest and "is" fastest: " Your belief in what is possible", " Your belief in what is
    // not possible", then real and likely, 6 entries.
    Expand(fill, " Your belief in what {is} {A}", {{"A", {"possible", "real", "likely"}}, {"is", {"is", "is not"}}});
    // Four fixed phrases, each a separate entry.
    fill.Add({" Your belief about what causes experience", " Your belief about what does not cause experience",
              " Your belief about what creates reality", " Your belief about what does not create reality"});

    // Truth, the reading of reality, and belief paired with desire.
    fill.Add({
                 " Your supposed truth and its reality",
                 " Your personal truth and its origin",
                 " A truth you have accepted without question",
                 " Your sense of what is true for you",
                 " Your version of the truth",
                 " A truth you would rather not see",
                 " Your interpretation of reality",
                 " Your interpretation of what is and is not important",
                 " Your reading of the events around you",
                 " Your interpretation of what others expect of you",
                 " An interpretation you inherited from your family",
                 " Your idea of what is real",
                 " Your picture of how the world works",
                 " A reality you have outgrown",
                 " Your belief and the desire behind it",
                 " Your belief in what you want to be true",
                 " Your desire to believe what comforts you",
                 " A belief that serves a hidden desire",
                 " Your wish for a different reality",
                 " Your belief about what you deserve",
                 " Your desire and the belief that limits it",
                 " An unspoken wish disguised as a belief",
                 " Your longing for certainty",
                 " Your faith in what you cannot yet see",
                 " Your expectation of what life should give you",
                 " Your preference for a familiar truth",
                 " Your fear of an unwelcome truth",
                 " A hope you treat as fact",
                 " Your dream of an ideal life",
                 " Your attraction to what is imagined",
                 " Your hope for fantasy",
                  });

    // Same counting: " Your assumption of what is real", " Your assumption of what is not real",
    // through believable, 10 entries.
    Expand(fill, " Your assumption of what {is} {A}",
           {{"A", {"real", "likely", "preferable", "desirable", "believable"}}, {"is", {"is", "is not"}}});
    // 14 entries; several desire kinds and " Your preference" appear twice.
    fill.Add({" Your desire", " Your hope", " Your preference", " A conscious desire", " An unconscious desire",
              " A secret desire", " A hidden desire", " A conscious desire", " An unconscious desire",
              " A surface desire", " A secret desire", " An obvious desire", " A hidden desire",
              " Your preference"});

    // Motives, and intentions in conflict with one another.
    fill.Add({
                 " Your motivation and its pursuit",
                 " Your motive and what it asks of you",
                 " Your reason for wanting what you want",
                 " Your motivation to begin and your reluctance to continue",
                 " Your hidden motive behind an open request",
                 " Your intention to act and your wish to wait",
                 " Your desire to change one thing and not change the other",
                 " Your intention to hold on and your need to let go",
                 " Your wish to be close and your wish to be free",
                 " Your plan and the intention that works against it",
                 " Your conflicting intentions toward the same person",
                 " Your purpose divided between duty and desire",
                 " Your wish to decide and your fear of deciding wrongly",
                 " Your motives pulling in opposite directions",
                 " Your conflicted intentions to be and not be guided",
                  });

    // Five entries; " Your priority" and " A decision" are each stored twice.
    fill.Add({" Your priority", " Your priority", " A decision", " Your preference", " A decision"});
    // Eight pairs, " Your priority between self and world" first.
    Expand(fill, " Your priority between {P}",
           {{"P", {"self and world", "past and future", "tradition and change", "yourself and others",
                   "play and purpose", "reality and fantasy", "preference and necessity", "enjoyment and learning"}}});
    // Three entries, " Your choice between what is and is not important" first.
    Expand(fill, " Your choice between what is and is not {A}", {{"A", {"important", "valuable", "quality"}}});

    // Preference against necessity; conflicts; intention against result.
    fill.Add({
                 " Your preference and its limited options",
                 " Your preference set against what is necessary",
                 " Your wish to choose freely within what is necessary",
                 " A necessity that overrules what you would prefer",
                 " Your preference and the obligation that competes with it",
                 " A conflict between what you want and what you need",
                 " A conflict between feelings and thoughts",
                 " A conflict between your values and your habits",
                 " Your conflict between comfort and growth",
                 " A difference between what you intended and what happened",
                 " A difference between your plan and its result",
                 " Your intention and the outcome it did not produce",
                 " A gap between your effort and its reward",
                 " Your intended meaning and the meaning others received",
                 " A difference between your hope and your experience",
                 " A difference between imagination and memory",
                  });
}

// Pointers into the user's statement and to what prompted it.
void AddStatementPointers(BankFill& fill)
{
    // Every entry of the two runs below follows this hyphenated entry in the bank.
    fill.Add(" In-statement-y");
    // L slowest and N fastest: " Given in your statement" twice, then declaration, comment, notion
    // and remark, then the same with "that"; 9 × 2 × 6 gives 108 entries.
    Expand(fill, " {L} {D} {N}",
           {{"L", {"Given in", "Expressed in", "Behind", "Within", "Implied in", "Hinted in", "Suggested in",
                   "Alluded in", "Indicated in"}},
            {"D", {"your", "that"}},
            {"N", {"statement", "statement", "declaration", "comment", "notion", "remark"}}});
    // O is listed first and so changes slowest, though the pattern names V first: " Which impelled
    // your statement", " Which prompted your statement", and on through the eight verbs for each
    // object, 64 entries.
    Expand(fill, " Which {V} {O}",
           {{"O", {"your statement", "your statement", "your declaration", "your remark", "that statement",
                   "that statement", "that declaration", "that remark"}},
            {"V", {"impelled", "prompted", "drove", "gave rise to", "pressed you to write", "urged you to write",
                   "pressed you to make", "urged you to make"}}});
}

// Pleasant feelings and qualities after "Feel", unpleasant ones after "Not-feel".
void AddFeelings(BankFill& fill)
{
    // The Slot copies these views, which point at string literals; words repeated here, such as
    // "loved" and "nourished", yield one entry per occurrence.
    const List pleasant = {"cheerful", "pleasant", "joyful", "whimsical", "prepared", "ethical", "cordial",
                           "sociable", "courteous", "tactful", "vital", "admired", "virtuous", "resolute",
                           "proficient", "self-appreciative", "self-accepting", "self-approving", "open", "convivial",
                           "self-worthy", "empowered", "self-empowered", "worthy", "self-worthy", "loved", "loved",
                           "appreciated", "accepted", "unconditionally loved", "powerful", "energized", "unlimited",
                           "responsible", "decisive", "awake", "nourished", "exuberant", "relieved", "comforted",
                           "calm", "interested", "amused", "heartwarmed", "welcomed", "gratified", "delighted",
                           "free", "surprised", "stimulated", "empowered", "pleased", "fulfilled", "tranquil",
                           "soothed", "nourished", "refreshed", "dignified", "happy", "affirmed", "enlightened",
                           "inspired", "excited", "desire", "exhilarated", "hopeful", "contented", "reassured",
                           "welcomed", "mystified", "fascinated", "enchanted", "encouraged", "liberated", "stable",
                           "balanced", "enticed", "extraordinary", "satisfied", "fulfilled", "healed", "healthy",
                           "appreciated", "accepted", "affirmed", "free", "accomplished", "popular", "truthful",
                           "peaceful", "intense", "sustained", "supported", "strengthened", "helped", "encouraged",
                           "desirable", "loving", "purposeful", "devoted", "trusting", "faithful", "truthful",
                           "peaceful", "harmonious", "reconciliatory", "creative", "talented", "productive",
                           "imaginative", "original", "versatile", "skillful", "resourceful", "insightful", "mindful",
                           "artistic", "supportive", "helpful", "dedicated", "benevolent", "hospitable", "thoughtful",
                           "nurturing", "respectful", "encouraging", "neighborly", "altruistic", "cooperative",
                           "forthright", "responsive", "agreeable", "adaptable", "permissive", "informative",
                           "committal", "charming", "accommodating", "loyal", "sincere", "unassuming", "resilient",
                           "approachable", "persuasive", "influential", "gracious", "diplomatic", "sincere",
                           "spontaneous", "instinctive", "attentive", "dynamic", "enthusiastic", "spirited", "eager",
                           "humorous", "sensitive", "youthful", "disciplined", "efficient", "focused", "reasonable",
                           "practical", "stable", "steadfast", "sensible", "refined", "organized", "assertive",
                           "masterful", "bold", "determined", "persistent", "capable", "competent", "confident",
                           "courageous", "confident", "wise", "knowledgeable", "alluring", "sensual", "passionate",
                           "spiritual", "understanding", "purposeful", "genuine", "sentimental", "unbiased",
                           "self-aware", "self-assured", "modest", "purposeful", "appreciative", "appreciated",
                           "affectionate", "kindly", "caring", "considerate", "compassionate", "accommodating",
                           "sympathetic", "generous", "friendly", "open-minded", "receptive", "empathic", "faithful",
                           "intimate", "forgiving", "tolerant", "perceptive", "emotional", "honest", "responsible",
                           "dependable", "diligent", "decisive", "prudent", "truthful", "accountable", "frugal",
                           "realistic", "deliberate", "ambitious", "trusting", "trustworthy", "patient", "fearless",
                           "wise", "mature", "optimistic", "adventurous", "innocent", "earnest", "inquisitive",
                           "modest", "popular"};
    // Repeated words such as "unloved", "intimidated" and "hypocritical" likewise yield one entry
    // per occurrence.
    const List unpleasant = {"aloof", "vulgar", "sorrowful", "unpleasant", "hopeless", "dull", "angered", "angry",
                             "gloomy", "disheartened", "ungrateful", "fainthearted", "submissive", "unfriendly",
                             "lazy", "spiteful", "contemptuous", "domineering", "obstructive", "self-denying",
                             "disdainful", "betrayed", "corrupted", "coerced", "envious", "addicted", "dependent",
                             "incapable", "inadequate", "unworthy", "self-unworthy", "unloved", "unloved",
                             "unappreciated", "unaccepted", "conditionally loved", "repressed", "inhibited",
                             "blocked", "irresponsible", "indecisive", "confused", "unnourished", "saddened",
                             "grieved", "pained", "antagonized", "bored", "exasperated", "heartbroken", "lonely",
                             "frustrated", "regretful", "guilty", "alarmed", "repressed", "drained", "displeased",
                             "disappointed", "nervous", "nerve-wracked", "exhausted", "embarrassed", "pitiful",
                             "unhappy", "humiliated", "aggravated", "depressed", "weary", "disgusted", "fearful",
                             "desperate", "discontented", "anxious", "intimidated", "bewildered", "frightened",
                             "intimidated", "discouraged", "inhibited", "unstable", "imbalanced", "hypnotized",
                             "mediocre", "dissatisfied", "unfulfilled", "harmed", "unhealthy", "unappreciated",
                             "unaccepted", "rejected", "entrapped", "unaccomplished", "disreputable", "deceptive",
                             "turbulent", "diminished", "needy", "unsupported", "weakened", "exploited",
                             "discouraged", "disgusting", "hateful", "aimless", "indifferent", "mistrusting",
                             "faithless", "deceptive", "turbulent", "frivolous", "contentious", "uncreative",
                             "untalented", "unproductive", "unimaginative", "unoriginal", "limited", "unprofessional",
                             "unresourceful", "uninspired", "mindless", "superficial", "unsupportive", "exploitative",
                             "undedicated", "belligerent", "inhospitable", "negligent", "sacrificial",
                             "disrespectful", "discouraging", "unneighborly", "greedy", "competitive", "evasive",
                             "unresponsive", "disagreeable", "demanding", "possessive", "deceitful", "defiant",
                             "mischievous", "forceful", "disloyal", "hypocritical", "presumptuous", "stubborn",
                             "unapproachable", "patronizing", "disruptive", "sarcastic", "tactless", "hypocritical",
                             "stagnant", "compulsive", "hypnotized", "lethargic", "apathetic", "inhibited",
                             "complaining", "somber", "insensitive", "weary", "undisciplined", "inefficient",
                             "distracted", "unreasonable", "impractical", "unstable", "erratic", "confused",
                             "unrefined", "disorganized", "arrogant", "indifferent", "arrogant", "aimless",
                             "over-zealous", "helpless", "incompetent", "pretentious", "fearful", "insecure",
                             "foolish", "ignorant", "shy", "offensive", "repressive", "timid", "materialistic",
                             "pretentious", "ambivalent", "phony", "resentful", "jealous", "self-deceptive",
                             "humiliated", "ostentatious", "ambivalent", "judgmental", "judged", "prudish",
                             "unkindly", "careless", "inconsiderate", "disapproving", "inconsiderate",
                             "condescending", "selfish", "hostile", "narrow-minded", "secretive", "biased",
                             "unfaithful", "obstinate", "unforgiving", "intolerant", "unperceptive", "unemotional",
                             "dishonest", "irresponsible", "undependable", "procrastinating", "indecisive",
                             "reckless", "deceptive", "righteous", "wasteful", "flighty", "obsessive", "obsessed",
                             "controlling", "untrustworthy", "impatient", "defensive", "immature", "pessimistic",
                             "cautious", "naive", "cynical", "suspicious", "vain", "unpopular"};
    // Each feeling run follows its own hyphenated entry.
    fill.Add(" P-feel-quality");
    // One entry per pleasant word in list order, " Feel cheerful" first.
    Expand(fill, " Feel {Q}", {{"Q", pleasant}});
    fill.Add(" N-feel-quality");
    // "Not-feel" is part of every entry's text, " Not-feel aloof" first.
    Expand(fill, " Not-feel {Q}", {{"Q", unpleasant}});
}

}  // namespace

// Bank 5: focus frames, the subject "I am", dash modals, health adjectives,
// relationship phrases, leads and topics, beliefs, statement pointers and
// the two feeling lists.
void LoadLcm5(BankState& banks)
{
    // Creates bank 5 with LcmCount set to 5, filling from slot 1; every helper below receives this
    // fill and continues its count.
    BankFill fill(banks, 5);

    // The hyphenated entry is added here, not in AddFocusConcept, so the helper's 243 frames start
    // in the slot after it.
    fill.Add(" Focus-concept");
    AddFocusConcept(fill);

    fill.Add(" I-am");
    fill.Add(" I am");

    // An em dash closed up to a modal verb.
    fill.Add(" D-can");
    // 12 entries alternating " —can" and " —will", then the three weaker modals twice, 6 entries.
    fill.Repeat({" —can", " —will"}, 6);
    fill.Repeat({" —could", " —may", " —might"}, 2);

    // As with the focus frames, the hyphenated entry is added here, before the 19 stem runs.
    fill.Add(" An-n-healthy");
    AddHealthAdjectives(fill);

    // These helpers add their own hyphenated entries; their order fixes where each group starts,
    // so reordering the calls moves every later entry to another slot.
    AddLeadsAndTopics(fill);
    AddQuestionLeads(fill);
    AddBeliefs(fill);
    AddStatementPointers(fill);
    AddFeelings(fill);
}

}  // namespace kvr
