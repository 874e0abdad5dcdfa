/*
 * Fills vocabulary bank 12 through one BankFill. LoadLcm12 adds sections in a fixed order, most of
 * them a label entry followed by a list, and helper functions build further runs out of entries
 * already in the bank. To build such a run, a helper reads Next() before and after a list is added
 * to get that list's index range, reads each entry back through Bank()[k], and appends a converted
 * copy with AddStored, so a twin run can only be built once its source list is complete.
 * ArticleForm puts "A" or "An" in front of a bare capitalized word, choosing through
 * SoundsLikeConsonant and SilentH, and WithoutArticle strips the article from the person entries.
 * Entries here start with one space, and both converters depend on that shape.
 */
#include "banks/bank_fill.h"

#include <string>
#include <string_view>
#include <vector>

// Bank 12: the Inspiration sayings 7 to 10, then positive and negative
// modifiers of experiences and of persons, each list followed by its twin with
// the indefinite article; verbs of causing; participles of not letting go;
// persons and groups of persons with and without article; positive attitudes
// toward something; and the verb "Be". Every twin is made here from the
// entries as stored, so a twin cannot drift from its list.

namespace kvr {
namespace {

using List = std::vector<std::string_view>;

// The Inspiration sayings: one sentence each, spoken to the reader.
const List Inspiration7 = {
    " Frustration ends the moment you stop blaming yourself and begin to choose again",
    " Anger, at its root, tells you that something you value needs protecting",
    " When you feel frustrated, look for the belief that says you are powerless",
    " One small choice made for yourself can lighten a heavy day more than you expect",
    " Express your anger honestly, and it loses its power to control you",
    " In your darkest moments, you keep the self-power to choose one hopeful thought that leads you, "
    "step by step, into the daylight",
    " Allowed to be felt fully, sadness passes more gently",
    " Trust your self-power most of all when circumstances seem to deny it",
    " You need not carry others’ anger as though it were your own",
    " An angry word reveals more about the speaker than about the listener",
    " Remembering what you still desire can help lighten a time of depression",
    " Even a bad day leaves you the choice of how to respond to it",
    " Frustration often comes when a desire meets a belief that you are limited, and beliefs can change",
    " You are worthy of love simply because you exist",
    " Self-worth is easier to feel once you stop apologizing for your needs",
    " Love never asks you to sacrifice yourself in order to earn it",
    " When you seek approval, you hand others the right to decide your worth",
    " Value yourself, and others will learn how to value you",
    " Being exactly who you are requires permission from no one",
    " Your worth does not rise or fall with the opinions of others",
    " Give because it brings you joy, not to prove that you deserve love",
    " Sexuality is an expression of your worth, never a measure of it",
    " Fame may magnify your voice, but it cannot add to your value",
    " Being desired by others is pleasant, yet it is not the same as self-worth",
    " A healthy self-esteem needs no audience",
    " Your worth stays the same, whether the room applauds or stays silent",
    " Sex shared with respect celebrates the worth of both partners",
    " Recognition is welcome, but your value was complete before it came",
    " Honor your body and your desires as expressions of who you are",
    " To please everyone, you must first abandon yourself",
    " Approval lasts a moment, while self-acceptance lasts a lifetime",
    " If you seek fame to prove your worth, it slips away like water through a sieve",
    " You are not diminished by saying no",
    " Self-respect begins with the promises you keep to yourself",
    " Guilt is useful only for as long as it leads you to change",
    " Forgive yourself, and you free the energy that guilt has held captive",
    " Resentment is a heavy stone, carried for someone who never asked you to carry it",
    " Letting go of a grudge gives you back the hours it was taking",
    " Loneliness can be a time to learn what you enjoy in your own company",
    " Being alone and feeling lonely are two very different experiences",
    " Reach out to one person, and loneliness begins to loosen its hold",
    " Jealousy measures your life against another person’s, and no one ever wins that contest",
    " Jealousy points to a desire you have not yet claimed as your own",
    " Envy, looked at honestly, reveals what you truly want for yourself",
    " Guilt over the past cannot repair it, but a new choice can",
    " Sometimes, the apology you wait for is the one you owe yourself",
    " Loneliness often softens when you do something kind for someone else",
    " Admiration, not envy, turns the success of others into inspiration",
    " You can feel regret without punishing yourself for it",
    " Creativity is Nature expressing itself through you",
    " Every creative act begins with permission to make mistakes",
    " What you create grows in meaning once it is shared",
    " Your imagination is a workshop that never closes",
    " Each time you create something new, you discover a little more of yourself",
    " Share your work freely, and it will find people you could never have planned to meet",
    " Share a small joy with someone, and you both carry it home",
    " Creativity at play teaches what effort alone cannot",
    " The ideas of your culture are suggestions, not commandments",
    " No one but yourself can tell you the truth of your own existence",
    " Another person’s verdict on your life’s choices reveals more about the critic than about you",
    " The media offers ready-made beliefs, and you are free to refuse them",
    " A critic can describe your work but cannot define your worth",
    " You may respectfully decline any belief that diminishes you",
    " What others believe, however strongly they insist, need not be true for you",
    " Question the headlines, and you reclaim your own point of view",
    " Tradition can guide you without binding you",
    " You are free to disagree with what the world calls normal",
    " Not every popular idea deserves a place in your mind",
    " Criticism becomes useful when you choose what to keep from it",
    " Advertising sells dreams, but only you can decide which ones are yours",
    " Every belief you hold was once a choice, and it can be chosen again",
    " Tolerance means letting others choose differently without judging them for it",
    " Respect for differences makes room for everyone to grow",
    " You need not agree with others in order to accept them",
    " The patience you give others is patience you learn to give yourself",
    " Every person you meet is living a story you cannot fully know",
    " Tolerance is not indifference, but a deep respect for freedom",
    " The world grows kinder each time you withhold a hasty judgment",
    " Cooperation turns separate strengths into shared success",
    " Working together, people create what none of them could create alone",
    " Honor others’ choices, even when you would choose differently",
    " Each person’s path is unique, so there is no need to compare",
    " When you listen without judging, understanding grows on both sides",
    " Cooperation is essential to be in harmony with your environment",
    " In true harmony, each difference keeps its own voice",
    " A shared goal can unite even the most strong-willed of people",
    " Where people work together in good faith, each one gives more and receives more",
    " A willingness to bend, the way a tree bends in the wind, is where cooperation begins",
    " Competition divides, while cooperation multiplies",
    " Seek the common ground, and conflict becomes conversation",
    " When others cooperate with you, they are offering you their trust",
};

// Like the other saying lists, each element is one whole sentence and starts with the single
// leading space the word entries carry. AddSayings passes the list to Add unchanged after its
// label, so none of the article or bare-form conversions below ever touch these texts.
const List Inspiration8 = {
    " When you cooperate with others, you offer them your trust",
    " An agreement freely made is stronger than one made under pressure",
    " Keep your commitments, and others will learn that your word can be relied on",
    " Before you make a promise, ask whether you truly wish to keep it",
    " Cooperation asks you to give a little without giving yourself away",
    " A commitment is a choice you renew each day, not a one-time promise",
    " Make agreements that honor your needs as well as the needs of others",
    " Honesty is the ground on which every lasting bond is built",
    " A small deception, once told, grows heavier with every day you carry it",
    " When you are honest with yourself, honesty with others comes easily",
    " Deceiving others begins with deceiving yourself",
    " Tell the truth gently, and it is easier for others to hear",
    " Half-truths divide the heart that speaks them",
    " Communication is essential to cooperation",
    " Let your words carry what you truly mean, and trust will follow them",
    " Listening well is the better half of every conversation",
    " Most conflicts begin where communication ends",
    " Asking instead of assuming brings you closer to understanding",
    " Silence can speak, but only when the listener is willing to hear",
    " Others listen more openly when you speak from your own experience",
    " The intention behind an action shapes its result more than the action itself",
    " Before you act, ask yourself what you really intend",
    " Two people may do the same thing, each for a very different reason",
    " Good intentions need wise actions, or they bear no fruit",
    " Before you judge what you did, look for the intention that moved you to do it",
    " Act from love, and even a small deed becomes meaningful",
    " Intention comes first, and the experience follows its lead",
    " Your mind holds on to what you feed it most, so choose its food with care",
    " A dream is your own mind talking to you at night, so listen",
    " A dream you remember may hold a message worth your attention",
    " Memory keeps the past, but it keeps it in your own words",
    " Imagination lets you rehearse a future before you live it",
    " Your mental well-being deserves the same care as your body",
    " A rested mind sees solutions that a tired one cannot",
    " Mental health grows from self-acceptance, not from perfection",
    " Your thoughts are visitors, and you decide which ones may stay",
    " To remember your dreams, make them important to you",
    " Every dream holds a piece of your own wisdom",
    " Imagine freely, for imagination costs nothing and reveals much",
    " Worry pictures what you fear in far more detail than it deserves",
    " The memories you dwell on shape the person you are becoming",
    " Let your mind wander now and then, because it often returns with treasure",
    " A calm mind reflects the world as clearly as still water",
    " You are more than your thoughts, since you are the one who chooses them",
    " A worry spoken aloud to a friend is rarely as heavy as the one kept silent",
    " Daydreams are rehearsals for the life you desire",
    " Peace of mind grows as you stop fighting what is beyond your reach",
    " Nightmares point to fears that ask to be understood",
    " At any age, learning something new keeps the mind young",
    " Your mind heals when you give it rest, play and kindness",
    " Curiosity is the natural exercise of a healthy mind",
    " A troubled mind finds relief in honest self-expression",
    " When your thoughts race, return your attention to your breath",
    " Your sexual energy seeks expression the way a river seeks the sea",
    " Your sexuality, like your laughter, is a natural part of who you are",
    " Shared with love, desire renews both body and spirit",
    " Being spontaneous keeps you fresh and open to new ideas",
    " Desire is energy, and you choose where it flows",
    " Passion expressed with care enriches every relationship",
    " Honor your sexual feelings without letting them rule you",
    " Sexual energy is life’s own creative spark, expressed through your body",
    " Intimacy begins with the courage to be seen as you are",
    " Sensuality awakens when you slow down enough to feel",
    " Think of your body as the home in which your spirit lives",
    " Listen to your body, for it speaks in the language of sensation",
    " Physical health is built from ordinary habits repeated day after day",
    " Every breath you take is a small, life-giving renewal",
    " Move your body each day, and your mind will thank you for it",
    " Rest, taken without guilt, is self-care of the simplest kind",
    " Eat with attention, and your body will tell you what it needs",
    " Pain is a signal to be heeded, not an enemy to be fought",
    " Your body remembers every kindness you show it",
    " Given a chance, the body does much of its own healing",
    " Walk outdoors, and let Nature restore your energy",
    " Sleep is the nightly gift that repairs body and mind",
    " A body treated as a friend serves you faithfully",
    " A stretch of the body loosens the knots of the mind",
    " Your posture mirrors your mood, and a change of posture can lift it",
    " Tension held in the body is often a feeling not yet expressed",
    " Water, air, light and rest are the simple foundations of well-being",
    " The body heals best when the mind believes in healing",
    " Your body’s wisdom is older than any theory about it",
    " Respect your body’s limits, and move within them with patience and care",
    " Physical fitness is a way of saying yes to life",
    " Caring for your body is an act of self-respect",
    " Each day offers your body a fresh chance to grow stronger",
    " Notice what gives you energy, and make it part of your day-to-day life",
    " An illness can be a pause, an invitation to reconsider your path",
    " Gentle habits, practiced daily, build lasting health",
    " Nature’s rhythms of day and night are the best guide for your body",
    " Your body is the Miracle of Life made visible",
};

// The sayings keep the order written here, because the whole list goes to Add in one call right
// after the " Inspiration9" label. Moving a sentence between lists moves it to another labelled
// section of the bank.
const List Inspiration9 = {
    " Health is the harmony of mind, body and spirit",
    " When your spirit is nourished, your body and mind follow",
    " Even on difficult days, there is meaning to be found if you look for it",
    " Care for the whole of you, for mind, body and spirit are one",
    " Purpose gives your spirit a direction, and beauty gives it joy along the way",
    " Wholeness comes from tending every part of yourself",
    " Inner peace is the deepest form of well-being",
    " Illness of the spirit often shows itself first as weariness, long before the body complains",
    " Feed your spirit with silence, and it will feed you with strength",
    " Inner conflict is the voice of two desires, each asking to be chosen",
    " When part of you says yes and part says no, listen to both",
    " Conflict within you ends when you decide what matters most",
    " Divided loyalties within you drain energy that could be spent on living",
    " Make peace with yourself, and the world seems less at war",
    " An inner struggle is often a belief that no longer fits your desires",
    " Resolve an inner conflict by asking which choice feels most like you",
    " A half-hearted choice keeps you pulling in two directions",
    " Hesitation is often the sound of two beliefs disagreeing",
    " Accept every part of yourself, including the parts in conflict",
    " Self-doubt fades when you act on what you truly value",
    " Laughter shared with another person closes a distance that words cannot",
    " A good laugh turns a heavy burden into a lighter one",
    " Humor lets you view your troubles from a kinder angle",
    " When you can laugh at yourself, you are free of self-importance",
    " Laughter, freely given, is a celebration of being alive",
    " Find the humor in your mistakes, and they lose their sting",
    " Laughing together heals more than either person knows",
    " Humor always promotes your health",
    " Seriousness has its place, but so does play",
    " A light-hearted person carries burdens more easily than a heavy-hearted one",
    " Laughter reaches people, even those whom argument has pushed away",
    " A sense of humor is wisdom wearing a smile",
    " Your feelings are honest messengers, even when they are uncomfortable",
    " A feeling you can name is a feeling you can begin to understand",
    " Thoughts and feelings shape each other, moment by moment",
    " You are not your feelings, yet every feeling is worth hearing",
    " Change a thought, and you often change the feeling that follows",
    " Feelings come and go, while the one who feels them stays",
    " Let your feelings flow, so that they do not harden into long-held tension",
    " A thought repeated often enough becomes a belief",
    " An emotion you hold back stays with you, waiting to be expressed",
    " Notice your thoughts without judging them, and they will soon move on",
    " Every feeling has something to teach you about what you value",
    " Gentle words spoken to yourself are part of self-healing",
    " Your feelings reveal what your thoughts believe",
    " Sadness, joy, fear and anger all belong to a full life",
    " A gentle thought can soften a hard feeling",
    " Dreams speak in symbols, because symbols hold more than words",
    " The people in your dreams, even strangers, often represent parts of yourself",
    " A recurring dream is a message that wants to be heard",
    " Dream symbols are personal, so trust your own interpretation",
    " Keep a notebook by your bed, and your dreams will grow clearer",
    " Water in a dream often mirrors the flow of your feelings",
    " Dreaming of a house, you may be exploring the rooms of your own self",
    " Understanding a dream means understanding a little more of yourself",
    " Every dream has its own language, and you are its only true translator",
    " Flying in a dream can reflect a longing for freedom",
    " Before sleep, ask a question, and let your dreams reply",
    " Even a frightening dream carries a gift of understanding",
    " Dreams mix memory and imagination, weaving both into new meaning",
    " Your dreams know your feelings before your mind admits them",
    " Symbols in dreams point beyond themselves to what you feel",
    " The meaning of a dream is found in how it makes you feel",
    " Write down your dream at once, before daylight dissolves it",
    " To remember your dreams, make them important to you",
    " Dreams reveal the questions you have not yet asked aloud",
    " Value your dreams as another way to know yourself",
    " An ever-returning experience is a lesson still waiting to be learned",
    " When the same situation returns, look for the belief that invites it",
    " Patterns in your life reveal the choices you keep making",
    " Repetition is the way life draws your attention to something important",
    " If you meet the same problem again and again, change your response",
    " A situation you keep avoiding tends to come back until you face it",
    " A familiar disappointment points to an old expectation",
    " Notice the patterns, and you discover the meaning they carry",
    " An experience that keeps returning often has something to teach you",
    " A fresh way of responding can break a long-standing pattern in your life",
    " The lessons you welcome rarely need to repeat themselves",
    " Remembering is an act of choosing what to keep",
    " Each time you recall a memory, you change it a little",
    " Remember your successes as clearly as your mistakes",
    " Your favorite memories are a quiet list of what you hold dear",
    " A happy memory is a source of strength you can visit any time",
    " Remember with kindness, and the past becomes an ally",
    " The past lives on only in the way you remember it",
    " Memories of love are treasures, and no one can take them from you",
    " Recall a moment of joy, and let it color the present",
    " You can honor a painful memory without letting it define you",
    " Forgetting, in its own time, can be as healing as remembering",
    " Remembering who you were helps you see how far you have come",
    " Let your memories teach you, not bind you",
};

// This is the last saying list. LoadLcm12 adds it fourth, just before the experience modifiers, so
// every index that Next() reports for the modifier sections follows the end of this list.
const List Inspiration10 = {
    " Every experience means what you decide it means",
    " The meaning of an event lies in the way you interpret it",
    " Two people can live the same moment and find two different meanings",
    " Ask what an experience is teaching you, and its meaning will appear",
    " Interpretation, more than any event, shapes your experience",
    " A new interpretation can transform the very experience you lived",
    " Nothing is meaningless, unless you choose to see it that way",
    " Meaning is not found ready-made, but made by you",
    " The past exists now only as memory, and memory is yours to shape",
    " The future exists now only as imagination, so imagine it well",
    " Your memories and your imaginings meet in the present",
    " Yesterday you can only remember, and tomorrow you can only imagine",
    " Let the past inform you, but never let it command you",
    " Imagine the future you desire, then take one small, well-chosen step toward it",
    " Only in the present can a choice become an action",
    " Live in the Now, and both past and future grow lighter",
    " Everything you will ever experience happens Now",
    " The present moment is the meeting place of every possibility",
    " Be fully here, and even the most well-worn moments become remarkable",
    " When you are present, worry has nowhere to stand",
    " You create an experience first in thought, then in feeling, then in form",
    " Release an experience once its lesson is learned, and make room for the not-yet-known",
    " Holding on to what has ended, you keep new experiences waiting",
    " Hands that let go gently are free to receive",
    " You are free to let go of an experience once it has served its purpose",
    " Nature’s way is to let the old leaf fall so the new bud can open",
    " Anticipation welcomes the future, while expectation tries to control it",
    " Hold your expectations lightly, look forward with hope, and let life surprise you",
    " Anticipation is a joy that arrives ahead of time",
    " Rigid expectation sets you up for disappointment",
    " Progress is made by careful steps, not by wild leaps",
    " Pause before you act on an impulse, and ask whether the moment is right",
    " Trust a good impulse, but give it a moment to ripen",
    " Good timing comes from watching closely before you move",
    " An idea that fails today may succeed in a later season",
    " Act on an impulse of kindness without second-guessing it",
    " Time spent waiting is not wasted when it prepares you to act",
    " A sudden urge deserves a pause before it becomes a deed",
    " Chance brings the occasion and your choice decides what it becomes",
    " A well-prepared person notices chances that others walk past",
    " You are shaped less by chance than by your choices",
    " Coincidences are invitations, and you choose whether to accept them",
    " Man’s oldest freedom, older than any law, is the power to choose again",
    " What looks like luck is often life’s reply to a choice you made",
    " Every person’s limits are also the outline of their gifts",
    " A limitation can be the frame that gives your picture its shape",
    " Necessity is the quiet teacher of resourcefulness",
    " Sometimes a door must close before another can open",
    " Accept a limit today, and you may outgrow it tomorrow",
    " What you must do can still be done with love",
    " Constraints invite creativity, not defeat",
    " When you honor a boundary, you protect a freedom",
    " Not every limit is real, so test the ones that confine you",
    " Time moves in cycles, and every season returns in its turn",
    " Patience is trust that the seed is growing beneath the soil",
    " Every birthday adds to the store of what you have lived and learned",
    " Each age of life has its own gifts to offer",
    " Patience turns waiting into preparation",
    " Aging is a slow, life-long harvest of experience",
    " The passing years add wisdom for those who stay open-minded",
    " A patient heart sees the slow ripening of good things",
    " Time softens old hurts, and kindness toward yourself does the rest",
    " Rest is part of the cycle, as surely as growth is",
    " Youth and age each envy what the other has, yet both are complete",
    " Some things cannot be hurried, and waiting well is a skill you can learn",
    " In the turning cycle of time, each ending is also a beginning",
    " Be patient with your progress, since growth is seldom visible in day-to-day life",
    " The clock measures time, but your heart measures its value",
    " With patience, small daily efforts add up to large changes",
    " Nature’s slow seasons show you that waiting is also a kind of growth",
    " Your years can be counted, while your spirit stays ever-young",
    " Grow older with curiosity, and you will never grow old",
    " Balance memory and imagination, and you stand firmly in the present",
    " Within you, the masculine and the feminine are partners, not rivals",
    " Intuition and intellect work best when each respects the other",
    " Reality and fantasy together make up life’s full picture",
    " Take your life seriously, but hold it lightly enough to laugh",
    " Like walking, balance is made of many small corrections",
    " Let intuition lead and intellect check the way",
    " Strength and tenderness are two halves of one whole",
    " A balanced life includes work and play, giving and receiving",
    " Dream boldly, then plan with clear-eyed care",
    " Reason is Man’s gift and instinct is Nature’s, and a balanced life needs both",
    " Fantasy refreshes you, while reality grounds you",
    " Too much seriousness makes life heavy, and too much humor makes it thin",
    " Honor both the thinker and the dreamer within you",
    " When you lean too far one way, life gently pulls you back to center",
    " The wise heart balances what was, what is and what may be",
    " Your whole nature holds both the masculine and the feminine in balance",
    " Intuition sees the whole, and intellect sees the parts",
    " Balance your giving with receiving, and both become a joy",
    " The moment of Now is the only place where you can choose",
};

// Words that open with a vowel letter but sound a consonant ("A unique"),
// and words that open with a silent h ("An honest").
bool SoundsLikeConsonant(std::string_view word)
{
    // The word arrives already lowercased by ArticleForm, and each lead is tested as a prefix in
    // turn; the first match returns true. For example, "useful" matches "use" and gives " A
    // useful", while "unusual" begins with "unu", matches no lead, and so gets " An unusual".
    for (std::string_view lead : {"uni", "use", "usu", "eu", "one"}) {
        // Words beginning with "unim" or "unin" are exempt from the "uni" lead only.
        // "unimaginative" therefore skips "uni", matches none of the other leads, and returns
        // false, which gives " An unimaginative", while "unique" has neither prefix and returns
        // true, which gives " A unique".
        bool unVowel = lead == "uni" && (word.rfind("unim", 0) == 0 || word.rfind("unin", 0) == 0);
        // rfind(lead, 0) searches only at position 0, so comparing the result with 0 is a prefix
        // test and never matches a lead found later in the word.
        if (word.rfind(lead, 0) == 0 && !unVowel)
            return true;
    }
    // Returning false leaves the choice to the first letter. ArticleForm only consults this result
    // when that letter is a vowel, so for a word such as "creative" the answer has no effect.
    return false;
}

// Also a prefix test, so any word that merely begins with one of these stems, such as "honorable",
// counts as having a silent h. ArticleForm applies it whatever the first letter is, and that is
// how " Honest" becomes " An honest" although 'h' is not in the vowel set.
bool SilentH(std::string_view word)
{
    for (std::string_view lead : {"honest", "honor", "hour", "heir"})
        if (word.rfind(lead, 0) == 0)
            return true;
    // False means the h is sounded or the word has no h at all, so the article falls back to the
    // vowel rule.
    return false;
}

// " Creative" -> " A creative", " Honest" -> " An honest". `forceAn` keeps the
// one "An" that stands before a consonant sound.
std::string ArticleForm(const std::string& stored, bool forceAn = false)
{
    // The leading space is dropped first. This assumes the stored entry has at least two
    // characters and opens with exactly one space, which holds for every list handed to
    // AddArticleTwins in this file.
    std::string word = stored.substr(1);
    // Lowercases by ASCII arithmetic, which is only right when the first letter is an uppercase A
    // to Z. For " Open-minded", 'O' is 79, and 79 - 65 + 97 = 111, which is 'o'. The rest of the
    // word keeps its case.
    word[0] = static_cast<char>(word[0] - 'A' + 'a');
    // The vowel test runs on the lowercased letter and counts only a, e, i, o and u, so a word
    // beginning with 'y' takes "A".
    bool vowel = std::string_view("aeiou").find(word[0]) != std::string_view::npos;
    // forceAn overrides everything else. Otherwise "An" is chosen for a vowel word that does not
    // sound like a consonant, or for a silent-h word. Traces: "creative" has no vowel and no
    // silent h, so it gets "A"; "unique" has a vowel but sounds like a consonant, so it gets "A";
    // "honest" has a silent h, so it gets "An"; "intelligent" has a plain vowel, so it gets "An".
    bool an = forceAn || (vowel && !SoundsLikeConsonant(word)) || SilentH(word);
    // The result keeps the leading space, and the word that follows is all lowercase at its start,
    // so " Creative" becomes " A creative" and not " A Creative".
    return (an ? " An " : " A ") + word;
}

// " A counterpart" -> " Counterpart".
std::string WithoutArticle(const std::string& stored)
{
    // Searching from index 1 skips the leading space and finds the space right after the article.
    // " An alter ego" has that space at index 3, so substr(4) yields "alter ego", and multi-word
    // entries keep everything after the article.
    std::string word = stored.substr(stored.find(' ', 1) + 1);
    // The inverse of the lowercasing in ArticleForm, which assumes the word after the article
    // starts with a lowercase ASCII letter. For " A co-creator", 'c' becomes 'C', giving
    // "Co-creator".
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    // The leading space is put back so the bare twin has the same shape as the stored entries and
    // labels, for example " Counterpart".
    return " " + word;
}

// The article forms of the stored entries first..last, in order; `skip` is
// an entry left without a twin, `forceAn` the entry whose twin keeps "An".
void AddArticleTwins(BankFill& fill, int first, int last, int skip = 0, int forceAn = 0)
{
    // Both ends are inclusive, and skip and forceAn are compared with absolute bank indices, so
    // callers pass the start of the list plus a zero-based offset. Because 0 stands for none, an
    // entry at index 0 could be neither skipped nor forced.
    for (int k = first; k <= last; ++k)
        if (k != skip)
            fill.AddStored(ArticleForm(fill.Bank()[k], k == forceAn));
}

// Unlike AddArticleTwins, this has no skip, so every entry in the range gets a bare twin,
// duplicates included.
void AddBareTwins(BankFill& fill, int first, int last)
{
    // The conversion is one for one. The six " A friend" entries from Repeat give six " Friend"
    // entries, and first..last must cover only entries that carry an article, because
    // WithoutArticle cuts at the first space after index 0.
    for (int k = first; k <= last; ++k)
        fill.AddStored(WithoutArticle(fill.Bank()[k]));
}

// Sayings get a label entry and the list itself, with no Next() bookkeeping, because no run is
// derived from them.
void AddSayings(BankFill& fill, std::string_view label, const List& sayings)
{
    // The label goes in before the list so that it sits just in front of its section, the same
    // label-then-entries order the modifier and person sections use.
    fill.Add(label);
    fill.Add(sayings);
}

// Positive and negative modifiers of an experience ("-i"), each list with its
// article twin. The negative lists hold the counterparts of the first two
// positive runs at like positions.
void AddExperienceModifiers(BankFill& fill)
{
    // The label is added before Next() is read, so it falls outside the range that AddArticleTwins
    // converts.
    fill.Add(" P-modifier-i");
    // This is the index that the first word of the list below will occupy.
    const int positive = fill.Next();
    fill.Add({// qualities of mind, character and creativity
              " Creative", " Imaginative", " Inventive", " Original", " Insightful", " Intelligent", " Thoughtful",
              " Perceptive", " Intuitive", " Wise", " Curious", " Open-minded", " Inspired", " Artistic",
              " Productive", " Resourceful", " Innovative", " Unique", " Visionary", " Clever", " Logical",
              " Rational", " Practical", " Sensible", " Ethical", " Principled", " Honest", " Sincere",
              " Courageous", " Patient", " Generous", " Humble", " Disciplined", " Responsible", " Reliable",
              " Tolerant", " Compassionate", " Earnest",
              // effects of an experience
              " Enjoyable", " Delightful", " Pleasurable", " Joyful", " Heartwarming", " Uplifting", " Inspiring",
              " Encouraging", " Satisfying", " Fulfilling", " Rewarding", " Comforting", " Soothing", " Relaxing",
              " Peaceful", " Refreshing", " Invigorating", " Exciting", " Thrilling", " Surprising", " Amusing",
              " Humorous", " Interesting", " Intriguing", " Fascinating", " Enlightening", " Educational",
              " Meaningful", " Liberating", " Empowering", " Challenging", " Healing", " Awakening", " Captivating",
              // kind, clarity, weight, importance, use and health
              " Traditional", " Modern", " Original", " Unique", " Unusual", " Classic", " Simple", " Complex",
              " Clear", " Subtle", " Distinct", " Understated", " Light", " Intense", " Mild", " Profound",
              " Significant", " Important", " Essential", " Valuable", " Useful", " Helpful", " Effective",
              " Functional", " Surprising", " Fulfilling", " Challenging", " Healthy", " Wholesome", " Nourishing",
              " Vital", " Balanced", " Timely", " Serious"});
    // Next() now points one past the last word just added, so subtracting 1 makes the range
    // inclusive. With the 106 words of this list, a start of 500 would give positiveLast 605.
    const int positiveLast = fill.Next() - 1;
    // The twin label has to come after the full positive list, because AddArticleTwins reads the
    // source words back from the bank by index. Its twins then follow this label directly.
    fill.Add(" An-p-modifier-i");
    // One twin for each of positive..positiveLast, in the same order. Examples: " Useful" becomes
    // " A useful", " Honest" becomes " An honest", " Open-minded" becomes " An open-minded" and "
    // Healthy" becomes " A healthy". Words listed twice, such as " Original" and " Unique", get a
    // twin at each position.
    AddArticleTwins(fill, positive, positiveLast);

    // The negative section repeats the pattern: its label first, then the range start, then the
    // words.
    fill.Add(" N-modifier-i");
    // The negative range starts after the last positive twin, so its indices depend on the length
    // of everything added before it.
    const int negative = fill.Next();
    fill.Add({" Uncreative", " Unimaginative", " Uninventive", " Unoriginal", " Shallow", " Unintelligent",
              " Thoughtless", " Unperceptive", " Unintuitive", " Unwise", " Incurious", " Closed-minded",
              " Uninspired", " Inartistic", " Unproductive", " Inept", " Stagnant", " Ordinary", " Shortsighted",
              " Foolish", " Illogical", " Irrational", " Impractical", " Senseless", " Unethical", " Unprincipled",
              " Dishonest", " Insincere", " Cowardly", " Impatient", " Selfish", " Arrogant", " Undisciplined",
              " Irresponsible", " Unreliable", " Intolerant", " Heartless", " Frivolous",
              // counterparts of the effects
              " Saddening", " Distressing", " Unpleasant", " Joyless", " Heartbreaking", " Depressing", " Deflating",
              " Discouraging", " Unsatisfying", " Unfulfilling", " Unrewarding", " Disturbing", " Irritating",
              " Nerve-wracking", " Unsettling", " Tiresome", " Exhausting", " Boring", " Dreary", " Monotonous",
              " Annoying", " Humorless", " Uninteresting", " Tedious", " Wearisome", " Confusing", " Misleading",
              " Meaningless", " Confining", " Disempowering", " Overwhelming", " Wounding", " Hypnotic",
              " Alienating",
              // descriptors, neutral or negative
              " Traditional", " Conventional", " Obscure", " Vague", " Unclear", " Muddled", " Convoluted",
              " Complicated", " Heavy", " Trivial", " Petty", " Insignificant", " Unimportant", " Irrelevant",
              " Useless", " Pointless", " Ineffective", " Wasteful", " Outdated", " Stale", " Hackneyed",
              " Imitative", " Derivative", " Artificial", " Unhealthy", " Harmful", " Toxic", " Draining",
              " Unbalanced", " Excessive", " Extreme", " Harsh", " Bland", " Mediocre", " Dull"});
    // The same inclusive end as positiveLast, now for the negative list.
    const int negativeLast = fill.Next() - 1;
    // The forceAn offset passed below is counted from the first negative word, starting at zero.
    // Adding or removing a word before that position moves the forced "An" onto another word.
    // Under the normal rules, " Unimaginative" becomes " An unimaginative", " Useless" becomes " A
    // useless" and " Heartless" becomes " A heartless".
    fill.Add(" An-n-modifier-i");
    // " An hypnotic" keeps the article it has always had.
    AddArticleTwins(fill, negative, negativeLast, 0, negative + 70);
}

// Positive and negative modifiers of a person ("-p"), each list with its
// article twin. The negative conduct run holds the counterparts of the
// positive one at like positions; " Unconscious" has no article twin.
void AddPersonModifiers(BankFill& fill)
{
    // The person modifiers follow the same label, range and twin steps as the experience
    // modifiers, and they start right after the negative experience twins.
    fill.Add(" P-modifier-p");
    // This is the index of " Supportive", the first word of the list below.
    const int positive = fill.Next();
    fill.Add({// conduct toward others
              " Supportive", " Genuine", " Caring", " Kind", " Considerate", " Respectful", " Attentive",
              " Understanding", " Accepting", " Patient", " Gentle", " Generous", " Trustworthy", " Loyal", " Honest",
              " Fair", " Forgiving", " Encouraging", " Appreciative", " Tactful", " Diplomatic", " Cooperative",
              " Helpful", " Friendly", " Warm", " Affectionate", " Loving", " Compassionate", " Tolerant", " Open",
              " Communicative", " Humble", " Modest", " Polite", " Gracious", " Dependable", " Responsible",
              " Protective", " Playful", " Charming", " Inviting", " Magnetic",
              // effect on others
              " Enjoyable", " Delightful", " Pleasant", " Entertaining", " Amusing", " Interesting", " Fascinating",
              " Inspiring", " Uplifting", " Reassuring", " Comforting", " Fulfilling", " Stimulating", " Refreshing",
              " Exciting", " Engaging", " Attractive", " Appealing", " Charismatic", " Impressive", " Admirable",
              " Likable", " Endearing", " Calming", " Persuasive", " Influential", " Memorable", " Intriguing",
              " Captivating", " Challenging", " Enticing",
              // feelings
              " Exuberant", " Comforted", " Happy", " Joyful", " Content", " Peaceful", " Calm", " Relaxed", " Secure",
              " Confident", " Hopeful", " Optimistic", " Grateful", " Loved", " Appreciated", " Accepted",
              " Satisfied", " Fulfilled", " Excited", " Enthusiastic", " Inspired", " Energized", " Refreshed",
              " Serene", " Empowered", " Liberated",
              // character and relation
              " Predictable", " Spontaneous", " Consistent", " Flexible", " Steady", " Adventurous", " Cautious",
              " Serious", " Easygoing", " Quiet", " Outgoing", " Reserved", " Private", " Sociable", " Simple",
              " Complex", " Intense", " Mild", " Sensitive", " Strong", " Mature", " Youthful", " Practical",
              " Idealistic", " Close", " Distant", " Independent", " Dependent", " Familiar", " Mysterious",
              " Traditional", " Unconventional", " Ambitious", " Determined", " Challenging", " Demanding",
              " Fulfilling", " Committed", " Devoted", " Unpredictable", " Unusual", " Conventional"});
    // This is the inclusive end of the positive person words, read after the whole list has been
    // added.
    const int positiveLast = fill.Next() - 1;
    // The twin label comes after the positive words, so AddArticleTwins can read them back from
    // the bank.
    fill.Add(" An-p-modifier-p");
    // No skip and no forced "An" here. " Unconventional" starts with "uncon" and gets " An
    // unconventional", " Youthful" gets " A youthful", and " Honest" gets " An honest" through the
    // silent-h check.
    AddArticleTwins(fill, positive, positiveLast);

    // The negative person label opens the section that LoadLcm12 follows with the verbs of
    // causing.
    fill.Add(" N-modifier-p");
    // This is the start of the negative list. The skip offset below counts from here.
    const int negative = fill.Next();
    fill.Add({" Unsupportive", " Superficial", " Uncaring", " Unkind", " Inconsiderate", " Disrespectful",
              " Inattentive", " Judgmental", " Rejecting", " Impatient", " Harsh", " Stingy", " Untrustworthy",
              " Disloyal", " Deceitful", " Unfair", " Unforgiving", " Discouraging", " Unappreciative", " Tactless",
              " Abrasive", " Uncooperative", " Unhelpful", " Unfriendly", " Cold", " Aloof", " Unloving", " Callous",
              " Intolerant", " Guarded", " Uncommunicative", " Arrogant", " Boastful", " Rude", " Ungracious",
              " Undependable", " Irresponsible", " Neglectful", " Sullen", " Obnoxious", " Forbidding", " Repellent",
              // effect on others
              " Unpleasant", " Boring", " Tiresome", " Annoying", " Irritating", " Exasperating", " Disappointing",
              " Depressing", " Draining", " Unsettling", " Disturbing", " Upsetting", " Offensive", " Unappealing",
              " Unattractive", " Forgettable", " Tedious", " Overbearing", " Intimidating", " Frightened",
              " Threatening", " Repellent", " Unfulfilling", " Frustrating", " Confusing", " Embarrassing",
              " Unconvincing", " Uninspiring", " Stifling",
              // feelings
              " Sad", " Saddened", " Lonely", " Heartbroken", " Hurt", " Rejected", " Unloved", " Unappreciated",
              " Angry", " Resentful", " Bitter", " Anxious", " Nerve-wracked", " Worried", " Insecure", " Fearful",
              " Ashamed", " Guilty", " Jealous", " Discontented", " Dissatisfied", " Frightened", " Depressed",
              " Hopeless", " Trapped",
              // character and relation
              " Unpredictable", " Erratic", " Inconsistent", " Rigid", " Unstable", " Reckless", " Timid", " Solemn",
              " Withdrawn", " Secretive", " Antisocial", " Complicated", " Intense", " Hypersensitive", " Weak",
              " Immature", " Childish", " Unrealistic", " Cynical", " Clingy", " Possessive", " Dependent", " Needy",
              " Detached", " Distant", " Indifferent", " Self-absorbed", " Melodramatic", " Moody", " Imbalanced",
              " Unconscious", " Mediocre", " Complacent", " Stubborn", " Demanding", " Controlling", " Conventional",
              " Predictable", " Lazy", " Aimless"});
    // This is the inclusive end of the negative person words.
    const int negativeLast = fill.Next() - 1;
    // The twin label is followed by twins for every negative word except the one at the skip
    // position.
    fill.Add(" An-n-modifier-p");
    // Offset 126 counts zero-based from " Unsupportive" and lands on " Unconscious" as the list
    // now stands. Inserting or removing a word earlier in the list moves the skip onto a different
    // word. forceAn keeps its default of 0, so nothing is forced.
    AddArticleTwins(fill, negative, negativeLast, negative + 126);
}

// Persons and groups with their article, then the same without it, each run
// followed by the kinds and types of a few of its words.
void AddPersons(BankFill& fill)
{
    // The person entries are stored with their article already, so the conversion here runs the
    // other way from the modifiers: the bare twins are derived from these.
    fill.Add(" An-person");
    // This marks the first person entry, " A counterpart", the start of the range passed to
    // AddBareTwins.
    const int persons = fill.Next();
    fill.Add({" A counterpart", " A counterpart", " An alter ego", " An alter ego", " A kindred spirit"});
    // Repeat adds the same entry the given number of times. Each copy becomes its own bare twin
    // later, so the bare run holds as many copies as this one.
    fill.Repeat(" A friend", 6);
    fill.Add({" A close friend", " A best friend", " A childhood friend", " A new friend", " A lover", " A lover",
              " A former lover", " A soul mate", " A sweetheart"});
    fill.Repeat(" A companion", 5);
    fill.Add({" A traveling companion", " A playmate", " A playmate", " A playmate", " A buddy", " A buddy",
              " A teammate", " A roommate", " A housemate", " A trusted ally", " A confidant", " A confidant",
              " A confessor", " A listener", " A confidant", " A partner", " A partner", " A partner",
              " A life partner", " A domestic partner", " A spouse", " A spouse", " A husband", " A wife", " A mate"});
    // The Repeat calls for parent, sibling and family member keep runs of copies between the
    // literal lists. They fall inside persons..personsLast, so they are copied into the bare run
    // too.
    fill.Repeat(" A parent", 4);
    fill.Add({" A mother", " A father", " A stepparent", " A grandparent", " A grandparent"});
    fill.Repeat(" A sibling", 4);
    fill.Add({" A brother", " A sister"});
    fill.Repeat(" A family member", 4);
    fill.Add({" A relative", " A relative", " A child", " A son", " A daughter", " A cousin", " A student",
              " A student", " A pupil", " A teacher", " A teacher", " A mentor", " A coach", " A guide",
              " An employee", " An employer", " A boss", " A supervisor", " A co-worker", " A colleague",
              " An associate", " An associate", " An acquaintance", " An acquaintance", " A peer", " A neighbor",
              " A co-creator", " A co-creator", " A co-participant", " A co-participant"});
    // The article "An" is handled by WithoutArticle just as "A" is: " An individual" has its space
    // at index 3 and becomes " Individual".
    fill.Repeat(" An individual", 4);
    fill.Repeat(" A person", 4);
    // This last list ends the individual persons. The entries added after personsLast are groups
    // and get their own bare run later.
    fill.Add({" A man", " A woman", " An adult", " An adolescent", " A baby", " An authority", " An authority",
              " An official", " A pet"});
    // personsLast is taken before the groups are added, so it separates the two ranges that
    // AddBareTwins converts on their own.
    const int personsLast = fill.Next() - 1;
    fill.Add({" A group of friends", " A group of companions", " A group of peers", " A group of relatives",
              " A group of family members", " A group of students", " A group of colleagues",
              " A group of co-workers", " A group of associates", " A group of neighbors", " A group of strangers",
              " A group of individuals", " A set of close friends", " A set of partners", " A set of peers",
              " A set of individuals", " A family", " A household", " A couple", " A team", " A community",
              " A society", " A club", " An organization", " A fellowship", " A congregation", " An institution",
              " A nation", " An entity"});
    // The groups have no label of their own and stay under " An-person". Only their bare twins are
    // separated from the persons, by the kind and type phrases added between them.
    const int groupsLast = fill.Next() - 1;

    // " Person" heads the bare forms: the person twins, then the person kind and type phrases,
    // then the group twins and the group kind and type phrases.
    fill.Add(" Person");
    // " A close friend" becomes " Close friend" and " A soul mate" becomes " Soul mate", because
    // only the article and its space are cut and the next letter is capitalized.
    AddBareTwins(fill, persons, personsLast);
    for (std::string_view kind : {" Kind of", " Type of"})
        for (std::string_view word :
             {"person", "individual", "friend", "partner", "companion", "personality", "character"})
            fill.Add(std::string(kind) + " " + std::string(word));
    // The group twins start at personsLast + 1, just after the last individual. " A group of
    // friends" becomes " Group of friends" and " An organization" becomes " Organization".
    AddBareTwins(fill, personsLast + 1, groupsLast);
    for (std::string_view kind : {" Kind of", " Type of"})
        for (std::string_view word : {"group", "family", "team", "community", "organization", "society"})
            fill.Add(std::string(kind) + " " + std::string(word));
}

}  // namespace

// Sections go in exactly the order of the calls below. Each twin range is measured with Next()
// when it is built, so reordering the calls moves every later section without breaking the twin
// ranges.
void LoadLcm12(BankState& banks)
{
    // All later additions go through this one fill object, and Next() and Bank() in the helpers
    // report on the bank it is filling.
    BankFill fill(banks, 12);

    // The saying lists come first, in the order 7, 8, 9 and 10, each behind its own label.
    AddSayings(fill, " Inspiration7", Inspiration7);
    AddSayings(fill, " Inspiration8", Inspiration8);
    AddSayings(fill, " Inspiration9", Inspiration9);
    AddSayings(fill, " Inspiration10", Inspiration10);

    // The modifier sections rely on Next() inside their helpers, so they can follow the sayings
    // without any fixed start index.
    AddExperienceModifiers(fill);
    // The person modifiers begin right after the last negative experience twin.
    AddPersonModifiers(fill);

    // Verbs of causing, enabling and increasing.
    fill.Add({" Transform", " Create", " Cause", " Create", " Cause", " Bring about", " Produce", " Generate",
              " Make possible", " Enable", " Allow", " Encourage", " Promote", " Foster", " Strengthen", " Increase",
              " Enhance", " Intensify", " Add to", " Contribute to"});

    // Not letting go: the negated run twice, then holding on and furthering.
    fill.Add(" N-choosing-pn");
    // Repeat with a list and a count of 2 adds the twelve negated participles twice, as the
    // section comment above describes. This run has no twin conversion.
    fill.Repeat({" Not overriding", " Not rejecting", " Not refusing", " Not releasing", " Not turning away from",
                 " Not letting go of", " Not abandoning", " Not ending", " Not stopping", " Not giving up",
                 " Not dismissing", " Not preventing"},
                2);
    // The twelve participles of holding on and furthering are added once, right after the repeated
    // negated run.
    fill.Add({" Compelled toward", " Clinging to", " Holding on to", " Attached to", " Bound to", " Dwelling on",
              " Fixated on", " Continuing", " Repeating", " Persisting with", " Reinforcing", " Perpetuating"});

    // The person entries and their bare twins come after the participles. AddPersons takes its own
    // ranges from Next(), so its position here shifts none of its twins.
    AddPersons(fill);

    // The positive counterparts of the negative attitudes of bank 11, at
    // like positions for the first thirty.
    fill.Add(" P-activity-with");
    // The attitude phrases go in once, in the written order. " Activity with" appears twice in a
    // row and takes two entries.
    fill.Add({" Curiosity with", " Open-mindedness toward", " Satisfaction with", " Delight with", " Love of",
              " Trust of", " Belief in", " Openness to", " Patience with", " Harmony with", " Gratitude toward",
              " Acceptance of", " Agreement with", " Contentment with", " Cooperation with", " Friendliness toward",
              " Confidence about", " Ease with", " Engagement with", " Comfort with", " Appreciation of",
              " Activity with", " Activity with", " Support for", " Optimism about", " Concentration upon",
              " Collaboration with", " Tolerance of", " Faith in", " Fascination with", " Lesson with",
              " Attention to", " Amusement with", " Balance with"});

    // " Be" is added twice with no label in front, as the last entries of the bank.
    fill.Repeat(" Be", 2);
}

}  // namespace kvr
