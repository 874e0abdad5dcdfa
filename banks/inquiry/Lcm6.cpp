/*
 * Builds bank 6 of the phrase banks as one long, fixed sequence of English phrase entries.
 * LoadLcm6 makes a single BankFill for bank 6 and passes it through ten helpers in turn; that
 * object is the only state they share. Each helper begins a group with a one-entry label such as "
 * P-change-m" and then adds phrases in three ways: Add for one entry or a literal list, Repeat for
 * entries given with a count, and Expand for templates whose braced slots are keyed to word lists.
 * Every string starts with a space, and moving any call changes the order in which fill receives
 * entries.
 */
#include "banks/bank_fill.h"
#include "banks/expand.h"

#include <string_view>
#include <vector>

namespace kvr {

namespace {

using List = std::vector<std::string_view>;

// Openings of a noun phrase that name an aspect of something.
void AddMeaningFrames(BankFill& fill)
{
    // The label is the first call of the group, ahead of every phrase that belongs to it.
    fill.Add(" The-meaning-of");
    // Nine nouns fill {N}, giving frames such as " The purpose of", and the trailing 5 is passed
    // to Expand with them. The label's wording " The-meaning-of" matches the first of these nouns.
    Expand(fill, " The {N} of",
           {{"N", {"meaning", "significance", "importance", "purpose", "necessity", "timeliness", "utility",
                   "challenge", "relevance"}}},
           5);
    // This Repeat has a count of 24, far above the 5 and 2 passed to the Expand calls around it.
    fill.Repeat({" The idea behind", " The belief behind"}, 24);
    // Two heads and fourteen verbs give frames such as " The belief that gives rise to". Multiword
    // verbs like "makes real" fill the {V} slot whole.
    Expand(fill, " The {H} that {V}",
           {{"H", {"idea", "belief"}},
            {"V", {"forms", "manifests", "causes", "makes real", "makes happen", "brings into being", "changes",
                   "alters", "modifies", "transforms", "intensifies", "sustains", "leads to", "gives rise to"}}},
           2);
    // The last noun takes only the first four times before the next label.
    Expand(fill, " {T} {N}",
           {{"N", {"effect of", "result of", "consequence of", "growth of", "change in", "continuation of",
                   "implication of"}},
            {"T", {"A probable", "A possible", "A future", "An imagined", "The present", "The immediate", "The past",
                   "The remembered"}}},
           1, 52);
}

// Continuing, valuing and learning, with their negated forms.
void AddContinueFrames(BankFill& fill)
{
    // Label for the continuing group, added once before its phrases.
    fill.Add(" P-continue-m");
    // Each of the first three verbs is written twice, and the duplicates are passed as written.
    // This list is reused below as the start of quality.
    const List sustain = {"Continue", "Perpetuate", "Sustain", "Continue", "Perpetuate", "Sustain", "Rejuvenate",
                          "Restore", "Renew"};
    // A single-slot template: each of the nine sustain entries becomes a bare imperative such as "
    // Renew", passed with a count of 2.
    Expand(fill, " {V}", {{"V", sustain}}, 2);
    // Copies sustain, so the insert below leaves sustain itself unchanged.
    List quality = sustain;
    // Appends eight growth verbs at the end, so quality holds 9 + 8 = 17 entries, with the sustain
    // verbs first in their original order.
    quality.insert(quality.end(), {"Further improve", "Increase", "Strengthen", "Intensify", "Grow", "Reinforce",
                                   "Expand", "Magnify"});
    // Unlike the bare-verb Expand above, this one gets no count argument.
    Expand(fill, " {V} the quality of", {{"V", quality}});
    // Each negated form is written as one hyphen-joined token such as "Not-degrade", and this
    // spelling is kept throughout the file.
    fill.Add({" Not-degrade", " Not-deteriorate", " Not-restrict", " Not-repress", " Not-interfere with",
              " Not-disturb", " Not-force", " Not-resist against", " Not-exhaust", " Not-deplete", " Not-lose",
              " Not-let-go", " Not-give-up", " Not-sacrifice"});
    // Each of the ten noun phrases already carries its own preposition ("in", "against", "with",
    // "of"), so the template adds none.
    Expand(fill, " Prevent {X}",
           {{"X", {"deterioration in", "degradation in", "decline in", "stagnation in", "restriction in",
                   "depletion in", "resistance against", "interference with", "the loss of", "the sacrifice of"}}});
    // Seven verbs with a count of 2. The last two already end in "for" and take an object
    // directly.
    fill.Repeat({" Value", " Trust", " Validate", " Embrace", " Appreciate", " Appreciate yourself for",
                 " Accept responsibility for"},
                2);
    // "Gain" is listed twice among the seven verbs.
    Expand(fill, " {V} the value of",
           {{"V", {"Learn", "Discover", "Explore", "Recognize", "Realize", "Gain", "Gain"}}});
    // Shared by the two "your {N}" templates below, so the positive and negated forms cover the
    // same two nouns.
    const List appreciation = {"appreciation of", "trust in"};
    // Four growth verbs with the two nouns of appreciation, e.g. " Strengthen your trust in".
    Expand(fill, " {V} your {N}",
           {{"N", appreciation}, {"V", {"Increase", "Strengthen", "Intensify", "Expand"}}});
    fill.Add({" Not-trivialize", " Not-mistrust", " Not-judge"});
    // The same two nouns with five negated verbs, e.g. " Not-withdraw your appreciation of".
    Expand(fill, " {V} your {N}",
           {{"N", appreciation}, {"V", {"Not-cease", "Not-restrict", "Not-withdraw", "Not-diminish", "Not-limit"}}});
    // Two spellings of one idea, each given both with and without " the value of".
    fill.Add({" Stop taking-for-granted", " Not-take-for-granted", " Stop taking-for-granted the value of",
              " Not-take-for-granted the value of"});
    // " Learn" is added alone here and appears again in the list that follows, so it is passed
    // more than once.
    fill.Add(" Learn");
    // Twenty-four verbs with a count of 2. Within the list itself, " Validate" and " Understand"
    // each appear twice.
    fill.Repeat({" Reveal", " Make known", " Identify", " Learn", " Learn about", " Clarify", " Recognize",
                 " Realize", " Validate", " Validate", " Awaken yourself to", " Consider", " Think about",
                 " Focus upon", " Meditate upon", " Reflect upon", " Understand", " Understand",
                 " Speculate about", " Investigate", " Explore", " Discover", " Open your mind to",
                 " Open your heart to"},
                2);
    // Seven negated verbs with a count of 3. " Not-trivialize" was also in the single Add above,
    // so it is passed again here.
    fill.Repeat({" Not-deny", " Not-ignore", " Not-neglect", " Not-trivialize", " Not-dismiss", " Not-invalidate",
                 " Not-misunderstand"},
                3);
    // Longer negated phrases, each ending in a preposition or "of" and waiting for an object. They
    // are the last entries of the continuing group.
    fill.Add({" Not-avoid your investigation of", " Not-avoid your recognition of", " Not-distract yourself from",
              " Not-refuse to think about", " Not-inhibit your feeling about", " Not-inhibit your reflection upon",
              " Not-avoid your learning about", " Not-ignore your discovery of", " Not-lose your focus upon",
              " Not-close your mind to", " Not-close your heart to"});
}

// Change and improvement, with their negated forms.
void AddChangeFrames(BankFill& fill)
{
    // Label for the change group.
    fill.Add(" P-change-m");
    // Six entries with a count of 2, with " Improve" listed twice.
    fill.Repeat({" Improve", " Improve", " Make better", " Rectify", " Repair", " Transform"}, 2);
    // Seven verbs, " Improve" twice among them. "Rejuvenate", "Restore" and "Renew" also occur in
    // sustain, but they are written out here because sustain is local to AddContinueFrames.
    Expand(fill, " {V} the quality of",
           {{"V", {"Improve", "Improve", "Make better", "Rejuvenate", "Restore", "Renew", "Transform"}}});
    // Six nouns, each already ending in "in" so the frame can take its object.
    Expand(fill, " Create {X}",
           {{"X", {"improvement in", "positive change in", "improved quality in", "better quality in",
                   "renewed quality in", "restored quality in"}}});
    // Six negated phrases. " Not-prevent improving the quality of" is a double negative kept as a
    // single entry.
    fill.Add({" Not-worsen", " Not-degrade further", " Not-deteriorate further", " Not-worsen the quality of",
              " Not-diminish further the quality of", " Not-prevent improving the quality of"});
    // The map lists N before V, though V comes first in the template. Two nouns and three verbs
    // give e.g. " Prevent further degradation in".
    Expand(fill, " {V} further {N} in",
           {{"N", {"degradation", "deterioration"}}, {"V", {"Minimize", "Prevent", "Not-cause"}}});
    // Two P values and four X values; "positive change in" is listed twice among the four.
    Expand(fill, " {P} the need for {X}",
           {{"P", {"Accept", "Not-ignore"}},
            {"X", {"positive change in", "positive change in", "improvement in", "improved quality in"}}});
    // Release and acceptance steps, with each "Accept then ..." written as one entry.
    fill.Add({" Not-cling-to", " Not-hang-onto", " Accept then release", " Accept then let-go",
              " Accept then give up", " Accept then improve the quality of", " Accept then change the quality of",
              " Accept then renew the quality of"});
    // " Accept responsibility for" also appears in the continuing group's Repeat, so this group
    // passes it again as its own entry.
    fill.Add({" Accept responsibility for", " Not-deny responsibility for", " Not-blame yourself for",
              " Not-punish yourself for", " Accept that you created", " Not-deny that you created"});
    // " Stop taking-for-granted" and " Not-take-for-granted" repeat entries from the continuing
    // group, and each group keeps its own copy.
    fill.Add({" Stop taking-for-granted", " Not-take-for-granted", " Not-succumb to", " Not-blindly accept",
              " Not-wait for change in"});
}

// Subjects that refer to the user's statement, and the verbs that follow them.
void AddStatementSubjects(BankFill& fill)
{
    // Label for the statement subjects.
    fill.Add(" Your-statement");
    // Repeat is given a single string and a count of 20 here, unlike the list forms used
    // elsewhere.
    fill.Repeat(" That", 20);
    // Two determiners and sixteen nouns; "statement" appears three times and "notion" twice.
    Expand(fill, " {D} {N}",
           {{"D", {"Your", "That"}},
            {"N", {"statement", "statement", "statement", "declaration", "assertion", "comment", "notion",
                   "proclamation", "remark", "suggestion", "inference", "implication", "thought", "notion",
                   "reflection", "exploration"}}});
    fill.Add({" Your insight", " Your foresight", " Your hindsight"});
    // Two nouns with two objects, e.g. " Your own interpretation of natural wisdom".
    Expand(fill, " Your own {W} of {K}",
           {{"W", {"recognition", "interpretation"}}, {"K", {"hidden knowledge", "natural wisdom"}}});
    // Three openers and five qualifiers, e.g. " The answer to a hidden question". Each qualifier
    // carries its own article, "a" or "an", so the template never has to choose one.
    Expand(fill, " {F} {Q} question",
           {{"F", {"Your own answer to", "The answer to", "The answer you want to"}},
            {"Q", {"an implied", "a hidden", "a secret", "an unstated", "an undeclared"}}});
    // Six nouns naming a part of the statement.
    Expand(fill, " The {X} of your statement", {{"X", {"idea", "point", "issue", "topic", "subject", "theme"}}});
    // The map lists R before X. The frames read e.g. " The issue being tested in your statement".
    Expand(fill, " The {X} {R} in your statement",
           {{"R", {"being tested", "suggested"}}, {"X", {"idea", "point", "issue"}}});
    // Two nouns and three relations, e.g. " The concern implied in your statement".
    Expand(fill, " The {C} {R} your statement",
           {{"C", {"personal truth", "concern"}}, {"R", {"behind", "suggested in", "implied in"}}});
    // The question takes its qualifiers in another order than the requests.
    for (std::string_view where : {"within", "hinted in"})
        for (std::string_view what : {"question", "request for knowledge", "request for direction"})
            Expand(fill, " The {Q} {O} {L} your statement",
                   {{"L", {where}},
                    {"O", {what}},
                    {"Q", what == "question" ? List{"implied", "hidden", "unstated"}
                                             : List{"hidden", "implied", "unstated"}}});
    // The map gives T before M. Seven motives and three tails give e.g. " Your hidden desire to
    // make a change".
    Expand(fill, " Your {M} {T}",
           {{"T", {"for change", "to change", "to make a change"}},
            {"M", {"need", "hope", "desire", "hidden desire", "secret desire", "impulsion", "motivation"}}});
    // Verbs that follow the subjects above. The list runs from revealing and showing, through
    // directing ("Leads to", "Points away from"), to dismissing and concealing. Several entries
    // are listed more than once, " Reveals" three times.
    fill.Add({" Reveals", " Reveals", " Reveals", " Uncovers", " Makes evident", " Makes known",
              " Makes obvious", " Identifies", " Discloses", " Proves", " Clarifies", " Validates",
              " Indirectly proves", " Indirectly validates", " Indirectly identifies", " Displays", " Shows",
              " Shows", " Portrays", " Describes", " Illustrates", " Depicts", " Touches upon", " Suggests",
              " Implies", " Hints at", " Infers", " Addresses", " Prompts", " Reminds", " Points to",
              " Leads to", " Leads to", " Can lead you to", " Could lead you to", " Leads you away from",
              " Points away from", " Ignores", " Neglects", " Trivializes", " Dismisses", " Disproves",
              " Underrates", " Minimizes", " Invalidates", " Indirectly ignores", " Indirectly neglects",
              " Indirectly invalidates", " Indirectly trivializes", " Indirectly disproves",
              " Attempts to conceal", " Attempts to hide", " Attempts to avoid"});
}

// Question openings addressed to the user.
void AddQuestionOpenings(BankFill& fill)
{
    // Label for the question openings.
    fill.Add(" Do-you-need-to");
    // Five modal openings, each passed with a count of 3.
    fill.Repeat({" Will you", " Can you", " Could you", " Might you", " Should you"}, 3);
    // Four modals and three verbs, e.g. " Should you make an effort to".
    Expand(fill, " {M} you {V}",
           {{"M", {"Will", "Might", "Can", "Should"}}, {"V", {"choose to", "decide to", "make an effort to"}}});
    fill.Add(" Should you motivate yourself to");
    // Six verbs after "Do you", each ending in "to" so a bare verb can follow.
    Expand(fill, " Do you {V}",
           {{"V", {"need to", "want to", "hope to", "intend to", "choose to", "make an effort to"}}});
    // " Are you willing to" is written twice among the five.
    fill.Add({" Are you willing to", " Are you willing to", " Are you intending to", " Are you impelled to",
              " Are you making an effort to"});
    // " Should you be willing to" is written twice among the four.
    fill.Add({" Should you be willing to", " Should you be willing to", " Should you be motivated to",
              " Should you be determined to"});
    fill.Add({" Have you decided to", " Have you wanted to", " Have you been willing to",
              " Have you made an effort to", " Have you needed to"});
}

// Noun phrases that name something unfavourable.
void AddUnfavourable(BankFill& fill)
{
    // Label for unfavourable situations. It reads "An-n-situation" even though the first
    // determiner listed starts with "A".
    fill.Add(" An-n-situation");
    // The map lists N before D, with seventeen nouns and seventeen determiners. Each determiner
    // carries the article that fits its adjective ("A negative", "An unhealthy"), so the noun slot
    // never has to change it.
    Expand(fill, " {D} {N}",
           {{"N", {"emotion", "condition", "situation", "behavior", "circumstance", "possibility", "likelihood",
                   "coincidence", "memory", "experience", "quality of life", "relationship", "environment",
                   "lifestyle", "temperament", "state of mind", "activity"}},
            {"D", {"A negative", "A disadvantageous", "An unfortunate", "An unsatisfying", "An unfulfilling",
                   "An unhealthy", "An undesirable", "An unpleasant", "A conflicted", "An inhibiting",
                   "A detrimental", "A worrisome", "A mistrusted", "An unnourishing", "A fearful", "A stagnant",
                   "A turbulent"}}});
}

// Imperatives awaiting an object, clause openers and question openers.
void AddFocusAndOpeners(BankFill& fill)
{
    // This helper adds three labelled groups one after another, each label placed directly before
    // its phrases. This is the first.
    fill.Add(" Focus-m");
    // Thirteen verbs with a count of 2. " Trust" and " Accept" also appear twice within the list.
    fill.Repeat({" Trust", " Accept", " Trust", " Accept", " Value", " Embrace", " Understand", " Reflect upon",
                 " Recognize", " Clarify", " Examine", " Learn about", " Explore"},
                2);
    // "Be ..." phrases, each ending in the preposition that takes the object.
    fill.Add({" Be responsible with", " Be honest with", " Be truthful with", " Be encouraged by",
              " Be enlightened by", " Be inspired by", " Be optimistic with", " Be practical with",
              " Be creative with", " Be imaginative with", " Be attentive to", " Be open-minded with",
              " Be perceptive with", " Be intrigued by", " Be determined with", " Be courageous with",
              " Be confident with", " Be decisive with"});
    // Three nouns, e.g. " Sense the promise of".
    Expand(fill, " Sense the {N} of", {{"N", {"importance", "significance", "promise"}}});

    // Second label in this helper.
    fill.Add(" The-fact-that");
    // Six nouns, each followed by "that" to open a clause, e.g. " The likelihood that".
    Expand(fill, " The {N} that", {{"N", {"fact", "reality", "certainty", "possibility", "probability", "likelihood"}}});

    // Third label. Its openings overlap those of Do-you-need-to, but they are added again for this
    // group.
    fill.Add(" Will-you-m");
    // Three openings with a count of 3 each.
    fill.Repeat({" Will you", " Can you", " Should you"}, 3);
    // Two openings with a count of 2 each.
    fill.Repeat({" Could you", " Might you"}, 2);
    // A single string with a count of 3.
    fill.Repeat(" Are you willing to", 3);
    fill.Add({" Do you want to", " Do you intend to", " Do you need to"});
}

// The user, the user's statement, ideas, beliefs, feelings, abilities and needs.
void AddYourIdea(BankFill& fill)
{
    fill.Add(" Your-idea");
    // One literal list with no counts. Repeats are written out, e.g. " This" and " Yourself" four
    // times each, " Your need to change" twice.
    fill.Add({" This", " This", " This", " This", " Yourself", " Yourself", " Yourself", " Yourself",
              " Your idea", " Your idea", " Your ideas", " Your own idea", " Your point", " Your personal truth",
              " Your thoughts", " Your own thought", " Your feelings", " What you are thinking",
              " What you are feeling", " What impels you", " What influences you", " Your natural wisdom",
              " Your own natural wisdom", " Your own knowledge", " Your inner knowledge",
              " Your hidden knowledge", " Your own statement", " Your own declaration", " Your own admission",
              " Your own notion", " Your hidden request for knowledge", " Your hidden request for a solution",
              " Your hidden request for direction", " Your belief", " Your belief", " Your beliefs",
              " What you believe", " Your choice to believe", " Your belief in what-is-real",
              " Your choice to believe what-is-real", " What your belief will create in the future",
              " What your belief has created in the past", " What you believe about the future",
              " What you believe about the past", " The cause of your thoughts", " The cause of your feelings",
              " The cause of your impulses", " The cause of your influences",
              " Your declaration of what you believe", " Your admission of what you believe",
              " Your statement as an expression of your belief",
              " Your statement as an admission of your belief", " Why you feel as you do",
              " What makes you feel as you do", " How you can change your feelings", " Your abilities",
              " Your capabilities", " Your intellect", " Your intuition", " Your imagination", " Your memory",
              " Your inner senses", " Your self-power", " Your self-empowerment", " Your self-worth",
              " Your self-worthiness", " Your self-confidence", " Your self-approval",
              " Your self-responsibility", " Your need to change", " Your need to change",
              " Your need to change your intentions", " Your need to change your thoughts",
              " Your need to change your feelings", " Your need to change your viewpoint",
              " Your need to change your belief", " Your need to make a decision",
              " Your need to consider new choices", " Your need to make a change", " Your hope to make a change",
              " Your desire to make a change", " Your hidden desire to make a change",
              " Your impulsion to make a change", " What you intend", " What you really intend",
              " What you really mean", " What you are really saying", " What is hidden in your statement",
              " The intention behind your statement", " The idea that your statement has more than one meaning",
              " The idea that your statement means more than you realize",
              " The idea that your statement is the answer to an implied question",
              " The idea that your statement is the answer to a hidden question",
              " The idea that your statement answers your request for knowledge",
              " The idea that your statement answers your request for a solution",
              " The idea that your statement answers your request for direction"});
}

// Frames that speak of an answer, and the questions that match them.
void AddAnswerFrames(BankFill& fill)
{
    // Used both for the answer frames and for the "Which answer" question below. Editing this list
    // changes both the frames and their matching question.
    const List implies = {"implies", "reminds you of", "points to", "suggests", "makes you think about",
                          "makes you imagine", "makes you remember", "reveals", "indicates", "emphasizes",
                          "distracts you from", "points away from", "de-emphasizes"};
    // Shared by Answer-makes-you and Which-makes-you. "makes you" appears twice, and the
    // "suggests"/"implies" forms come in pairs.
    const List makesYou = {"makes you", "makes you", "could make you", "would make you", "suggests that you",
                           "implies that you", "suggests that you", "implies that you", "suggests that you could",
                           "implies that you could", "suggests that you would", "implies that you would"};

    // Label for answer frames built on implies.
    fill.Add(" Answer-which-implies");
    // Thirteen phrases and twelve frames, with "The answer" written three times among the frames.
    Expand(fill, " {F} {P}",
           {{"P", implies},
            {"F", {"Accept the answer which", "Choose the answer which", "Consider the answer which",
                   "Acknowledge the answer which", "The answer", "The answer", "The answer", "The answer is whichever",
                   "The answer is the one which", "You believe in the answer that",
                   "You already believe in the answer that", "The answer you can believe-in"}}});
    // Label for answer frames built on makesYou.
    fill.Add(" Answer-makes-you");
    // Twelve frames, with "The answer" written four times, combined with the twelve entries of
    // makesYou.
    Expand(fill, " {F} {P}",
           {{"P", makesYou},
            {"F", {"The answer", "The answer", "The answer", "The answer", "The answer is whichever",
                   "The answer is the one which", "You already believe the answer which",
                   "You believe the answer which", "Imagine the answer which", "Imagine whichever answer",
                   "Accept the answer which", "Accept whichever answer"}}});
    fill.Add(" Which-answer-implies");
    // Uses the same implies list as Answer-which-implies, so each answer frame has a matching
    // question such as " Which answer points to".
    Expand(fill, " Which answer {P}", {{"P", implies}});

    // Label for favourable qualities; each entry is a single noun.
    fill.Add(" P-quality");
    // Some nouns appear more than once, " Love" three times and " Empowerment", " Fulfillment" and
    // " Sincerity" twice, and all are passed as written.
    fill.Add({" Refinement", " Cheerfulness", " Pleasantness", " Joyfulness", " Whimsy", " Preparedness",
              " Cooperation", " Propriety", " Cordiality", " Neighborliness", " Sociability", " Courtesy",
              " Tactfulness", " Vitality", " Admiration", " Excellence", " Kindliness", " Tenderness", " Virtue",
              " Proficiency", " Aptitude", " Fellowship", " Perseverance", " Self-appreciation",
              " Self-acceptance", " Self-approval", " Integrity", " Candor", " Conviviality", " Self-esteem",
              " Promise", " Empowerment", " Self-empowerment", " Worthiness", " Self-worthiness", " Love",
              " Love", " Love", " Pleasure", " Enjoyment", " Unconditional love", " Unlimitation",
              " Responsibility", " Wakefulness", " Nourishment", " Exuberance", " Comfort", " Calmness",
              " Amusement", " Heartwarmth", " Gratification", " Delight", " Surprise", " Empowerment",
              " Pleasure", " Fulfillment", " Tranquillity", " Refreshment", " Dignity", " Happiness",
              " Enlightenment", " Inspiration", " Excitement", " Exhilaration", " Hopefulness", " Contentment",
              " Reassurance", " Fascination", " Enchantment", " Encouragement", " Liberation", " Stability",
              " Balance", " Wonderment", " Satisfaction", " Fulfillment", " Healing", " Health", " Affirmation",
              " Freedom", " Accomplishment", " Popularity", " Peacefulness", " Sustenance", " Support",
              " Strength", " Help", " Encouragement", " Desirability", " Lovingness", " Purposefulness",
              " Devotion", " Faith", " Peace", " Harmony", " Reconciliation", " Creativity", " Talent",
              " Productivity", " Imagination", " Originality", " Versatility", " Skillfulness",
              " Resourcefulness", " Insightfulness", " Mindfulness", " Artistry", " Supportiveness",
              " Helpfulness", " Dedication", " Benevolence", " Hospitality", " Thoughtfulness",
              " Respectfulness", " Friendship", " Altruism", " Cooperation", " Responsiveness", " Adaptability",
              " Permissiveness", " Commitment", " Accommodation", " Loyalty", " Sincerity", " Resilience",
              " Openness", " Persuasiveness", " Graciousness", " Diplomacy", " Sincerity", " Spontaneity",
              " Attentiveness", " Enthusiasm", " Eagerness", " Humor", " Sensitivity", " Youthfulness",
              " Efficiency", " Practicality", " Steadfastness", " Sensibility", " Refinement", " Organization",
              " Assertiveness", " Mastery", " Boldness", " Determination", " Persistence", " Capability",
              " Competence", " Courage", " Confidence", " Sensuality", " Passion", " Authenticity",
              " Sentimentality", " Fairness", " Self-awareness", " Self-assurance", " Affection", " Kindness",
              " Caring", " Compassion", " Sympathy", " Generosity", " Friendliness", " Open-mindedness",
              " Receptiveness", " Empathy", " Faithfulness", " Intimacy", " Forgiveness", " Tolerance",
              " Perceptiveness", " Emotionality", " Honesty", " Responsibility", " Dependability", " Diligence",
              " Decisiveness", " Prudence", " Truthfulness", " Accountability", " Trust", " Trustworthiness",
              " Patience", " Fearlessness", " Wisdom", " Maturity", " Optimism", " Adventurousness",
              " Innocence", " Curiosity"});
    // Label for unfavourable qualities.
    fill.Add(" N-quality");
    // Duplicates occur here too: " Apathy", " Fear", " Vanity", " Inhibition", " Repression" and "
    // Irresponsibility" each appear twice.
    fill.Add({" Falsehood", " Aloofness", " Vulgarity", " Sorrow", " Unpleasantness", " Hopelessness",
              " Dullness", " Anger", " Disheartenment", " Ingratitude", " Folly", " Faintheartedness",
              " Evasiveness", " Rudeness", " Submissiveness", " Vanity", " Unfriendliness", " Laziness",
              " Retribution", " Condemnation", " Contempt", " Domination", " Obstruction", " Self-denial",
              " Disdain", " Betrayal", " Transgression", " Corruption", " Coercion", " Envy", " Addiction",
              " Powerlessness", " Self-powerlessness", " Worthlessness", " Self-worthlessness", " Apathy",
              " Apathy", " Repression", " Inhibition", " Suppression", " Irresponsibility", " Indecisiveness",
              " Sadness", " Grief", " Pain", " Antagonism", " Boredom", " Exasperation", " Heartbreak",
              " Loneliness", " Frustration", " Regret", " Guilt", " Alarm", " Displeasure", " Disappointment",
              " Nervousness", " Embarrassment", " Self-pity", " Unhappiness", " Humiliation", " Aggravation",
              " Depression", " Disgust", " Fear", " Desperation", " Discontentment", " Anxiety", " Intimidation",
              " Bewilderment", " Fright", " Inhibition", " Instability", " Imbalance", " Mediocrity",
              " Dissatisfaction", " Harm", " Illness", " Rejection", " Entrapment", " Failure", " Deficiency",
              " Disgrace", " Weakness", " Aimlessness", " Indifference", " Mistrust", " Faithlessness",
              " Deceptiveness", " Contention", " Conflict", " Ineptitude", " Inadequacy", " Limitation",
              " Unenlightenment", " Mindlessness", " Superficiality", " Exploitation", " Belligerence",
              " Discourtesy", " Negligence", " Sacrifice", " Disrespect", " Discouragement", " Greed",
              " Rivalry", " Evasion", " Possessiveness", " Deceit", " Defiance", " Mischief", " Disloyalty",
              " Hypocrisy", " Presumption", " Stubbornness", " Disruption", " Sarcasm", " Tactlessness",
              " Stagnation", " Compulsion", " Lethargy", " Seriousness", " Insensitivity", " Weariness",
              " Inefficiency", " Confusion", " Unrefinement", " Disorganization", " Arrogance", " Recklessness",
              " Helplessness", " Incompetence", " Pretension", " Fear", " Insecurity", " Ignorance", " Shyness",
              " Offensiveness", " Repression", " Timidity", " Materialism", " Ambivalence", " Phoniness",
              " Resentment", " Jealousy", " Self-deception", " Ostentation", " Judgment", " Prudishness",
              " Unkindliness", " Carelessness", " Disapproval", " Condescension", " Selfishness", " Hostility",
              " Narrow-mindedness", " Secretiveness", " Unfaithfulness", " Obstinacy", " Unforgiveness",
              " Intolerance", " Dishonesty", " Irresponsibility", " Undependability", " Procrastination",
              " Deception", " Righteousness", " Wastefulness", " Inconsistency", " Obsession", " Restraint",
              " Untrustworthiness", " Impatience", " Defensiveness", " Foolishness", " Immaturity", " Pessimism",
              " Caution", " Naivety", " Cynicism", " Suspicion", " Vanity", " Unpopularity"});

    // Label for the makesYou question. It comes after the two quality lists, though its list is
    // the one Answer-makes-you uses.
    fill.Add(" Which-makes-you");
    // Combines makesYou with the question frame, e.g. " Which answer could make you".
    Expand(fill, " Which answer {P}", {{"P", makesYou}});
}

// Imperatives about what lies behind an experience; the bank ends with
// filler entries that repeat the group's label.
void AddExperienceFrames(BankFill& fill)
{
    // Label; the same text is repeated at the end of this helper.
    fill.Add(" Experience");
    // Six nouns and six verbs, e.g. " Learn from the positive beliefs that cause". The closing
    // "cause" waits for its object.
    Expand(fill, " {V} the {N} that cause",
           {{"N", {"readings of life", "interpretations of life", "understandings of life", "positive ideas",
                   "positive beliefs", "positive influences"}},
            {"V", {"Know", "Recognize", "Become aware of", "Discover", "Learn", "Learn from"}}});
    // Four nouns and five verbs, e.g. " Remember the personal relevance of".
    Expand(fill, " {V} the {N} of",
           {{"N", {"meaning", "positive influence", "personal relevance", "importance"}},
            {"V", {"Know", "Recognize", "Realize", "Imagine", "Remember"}}});
    // Same template as the call above, but with two nouns, three verbs and a count of 4. Keeping
    // it as a separate call means that count goes only with these entries.
    Expand(fill, " {V} the {N} of",
           {{"N", {"experience", "qualities"}}, {"V", {"Imagine", "Remember", "Learn from"}}}, 4);
    // A single string with a count of 16. Because this is the last helper LoadLcm6 calls, these
    // are the last entries of bank 6.
    fill.Repeat(" Experience", 16);
}

}  // namespace

// Bank 6: meaning frames, continuing and change verbs, statement subjects,
// question openings, unfavourable situations, focus verbs, answer frames,
// the two quality lists and the experience frames.
void LoadLcm6(BankState& banks)
{
    // Binds the fill to bank 6 of banks, and every helper below writes through this one object.
    BankFill fill(banks, 6);
    // Each helper's groups follow those of the helper before it, so moving one of these calls
    // moves its groups within the bank's sequence.
    AddMeaningFrames(fill);
    AddContinueFrames(fill);
    AddChangeFrames(fill);
    AddStatementSubjects(fill);
    AddQuestionOpenings(fill);
    AddUnfavourable(fill);
    AddFocusAndOpeners(fill);
    AddYourIdea(fill);
    AddAnswerFrames(fill);
    // Last call, so the Experience filler entries are the final ones handed to fill.
    AddExperienceFrames(fill);
}

}  // namespace kvr
