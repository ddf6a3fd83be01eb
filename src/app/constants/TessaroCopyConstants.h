/*
 * Holds the wording that screens, posts and e-mails draw on, with two setters that fill in the
 * addresses at start-up. Texts free of addresses are fixed: many are constants written here, while
 * some longer ones are declared here and need a definition in one source file. Texts with
 * addresses are mutable static strings shared by the whole program, so order matters there:
 * setAddresses first, then setStoreLink, then whatever reads or copies them. Some sentences are
 * stored in pieces, and the code that joins them must know which pieces carry their own blanks.
 */
#pragma once

#include "app/constants/EmailPattern.h"

#include <string>
#include <string_view>

namespace tessaro {

/// Where the game's publisher is found. These are settings; the defaults lead nowhere.
struct PublisherAddresses {
    // The website and the web host start with the same text but are separate settings, so
    // overriding one leaves the other at its default. With designated initialisers the members
    // have to be named in the order declared here.
    std::string websiteUrl = "https://www.example.com";

    /// The host of the pictures and pages that posts and invitations refer to, without a closing slash.
    std::string webHostUrl = "https://www.example.com";
    // A bare address without a "mailto:" prefix, because the about panel shows it as a line of its
    // own. Code that opens a mail link has to add the scheme itself.
    std::string supportEmail = "support@example.com";
};

/// Every text that the app shows or sends. Blanks and line breaks at the ends of a text are part of it: the screens
/// join many of them with names and numbers.
struct TessaroCopyConstants {
    // With `auto`, a text written here is a `const char*`, not a string. Two of them can't be
    // joined with `+` unless one side is a `std::string`, and `==` between them compares pointers
    // rather than letters.
    static constexpr auto TESSARO_GAME_FONT = "Gotham Rounded Medium";
    // Being constexpr, this needs EmailPattern to stay a literal type that can be built from empty
    // braces at compile time. A member that can't be constructed that way would break this line.
    static constexpr EmailPattern EMAIL_REG_EXP{};

    /// Writes every text that holds an address, and empties the store link. For start-up.
    static void setAddresses(const PublisherAddresses& addresses);

    /// Keeps the app's store link, and fills it into the invitation if that has none yet.
    static void setStoreLink(std::string_view link);

    /// The HTML of an invitation from this player.
    [[nodiscard]] static std::string inviteEmailFrom(std::string_view userName);

    // Texts that hold addresses, written by the two setters above alone
    static std::string TESSARO_WEBSITE_URL;
    // A copy taken before setAddresses has run keeps the earlier text, so read these strings when
    // they are needed instead of storing them in other static objects. They are public and not
    // const, so nothing but convention keeps other code from writing to them.
    static std::string SUPPORT_EMAIL;
    static std::string FEEDBACK_EMAIL;
    static std::string FACEBOOK_TESSARO_IMAGE;
    static std::string FACEBOOK_LINK;
    static std::string INVITE_EMAIL_FROM;
    // Because setAddresses empties this, a link that was set earlier is lost and setStoreLink has
    // to be called again afterwards.
    static std::string ITUNES_LINK;
    // The store link goes in only while the invitation has none. After setStoreLink with link A
    // and then with link B, the invitation still carries A; a fresh setAddresses call is what
    // makes room for B.
    static std::string INVITE_EMAIL_COPY;

    /// Markup. Its last two lines hold nothing but the website and the support address, so that links can lie over
    /// them.
    static std::string ABOUT_TESSARO_PANEL_CONTENT_7;

    // Buttons shared by panels and pages
    static constexpr auto BUTTON_TEXT_CREATE = "Create";
    static constexpr auto BUTTON_TEXT_CONNECT = "Connect";
    static constexpr auto BUTTON_TEXT_CANCEL = "Cancel";
    static constexpr auto BUTTON_TEXT_SUBMIT = "Submit";
    static constexpr auto BUTTON_TEXT_OKAY = "Okay";
    static constexpr auto BUTTON_TEXT_SHARE_RESULT_TO_FACEBOOK = "Share";
    // Reads the same as BUTTON_TEXT_CLOSE but is a separate constant, so either label can be
    // reworded without touching the other. The same goes for CANCEL_GAME_BUTTON and BACK_TO_MENU,
    // which repeat the Cancel and Menu labels.
    static constexpr auto BUTTON_TEXT_SHOW_BOARD = "Close";
    static constexpr auto BUTTON_TEXT_MENU = "Menu";
    static constexpr auto BUTTON_TEXT_RECONNECT = "Reconnect";
    static constexpr auto BUTTON_TEXT_CLOSE = "Close";
    static constexpr auto BUTTON_TEXT_LOGIN = "Login";
    static constexpr auto CANCEL_GAME_BUTTON = "Cancel";
    static constexpr auto BACK_TO_MENU = "Menu";

    // Connection and account
    static constexpr auto CONNECTION_FAILURE_CAN_NOT_CONNECT =
        "We can not connect to the Tessaro servers.\n\nPlease ensure you are connected to the Internet either through "
        "WiFi or your 3G/4G provider, and press the Reconnect button to try again";
    // For a connection that existed and dropped; the next text is for one that could not be made.
    // The compiler joins neighbouring literals with nothing between them, so the blank before a
    // closing quote is needed: without it, "Internet " and "connection." would run together as
    // "Internetconnection."
    static constexpr auto LOST_CONNECTION_BUT_CAN_PLAY_LOCALLY =
        "You have lost connection to the Tessaro servers, but you can still play pass and play without an Internet "
        "connection.\n\nTo play online with other players please reconnect using the Reconnect button on the main "
        "menu.";
    // Sends the player to the "Reconnect" button on the main menu by name. If HOME_PAGE_RECONNECT
    // is reworded, this text and the one above must follow.
    static constexpr auto CONNECTION_FAILURE_BUT_CAN_PLAY_LOCALLY =
        "We can not connect to the Tessaro servers, but you can still play pass and play without an Internet "
        "connection.\n\nTo play online with other players please reconnect using the Reconnect button on the main "
        "menu.";
    static constexpr auto USER_ALREADY_LOGGED_IN_MESSAGE =
        "You have been logged in elsewhere and you can only be connected on one device at a time.\n\nPlease logout on "
        "the other device then try login again.";

    // Login
    static constexpr auto EMAIL_LOGIN_PANEL_ENTER_EMAIL = "Please enter your email address";
    static constexpr auto EMAIL_LOGIN_PANEL_SELECT_USERNAME = "Select a Username";
    static constexpr auto EMAIL_LOGIN_PANEL_ENTER_PASSWORD = "Please enter your password";
    static constexpr auto LOGIN_WITH_FACEBOOK_BUTTON = "Login with Facebook";
    static constexpr auto LOGIN_WITH_EMAIL_BUTTON = "Login with Email";
    static constexpr auto LOGIN_STATEMENT_HEADER = "Welcome to Tessaro";
    // The line break is set by hand and splits the sentence into lines of 33 and 39 characters.
    // Rewording either half changes the width that the screen has to hold.
    static constexpr auto LOGIN_STATEMENT_CONTENT_1 =
        "Tessaro is an amazing multiplayer\ngame but you'll need to sign in to play";
    static constexpr auto LOGIN_STATEMENT_CONTENT_2 =
        "Either login through Facebook\nor create an account using email below";

    // Home page
    static constexpr auto HOME_PAGE_HOW_TO_PLAY = "How to Play";
    static constexpr auto HOME_PAGE_HANDS_GUIDE = "Hands Guide";
    static constexpr auto HOME_PAGE_ABOUT_TESSARO = "About Tessaro";
    static constexpr auto HOME_PAGE_CREATE_GAME = "Create Game";
    static constexpr auto HOME_PAGE_RECONNECT = "Reconnect";
    // The ampersand is a bare character, which suits plain text. If this label were placed inside
    // markup, it would have to be written as an entity.
    static constexpr auto HOME_PAGE_PASS_AND_PLAY = "Pass & Play";
    static constexpr auto HOME_PAGE_BUTTONS_GUIDE = "Buttons Guide";
    static constexpr auto HOME_PAGE_STATS_BUTTON = "My Stats";
    static constexpr auto HOME_PAGE_CURRENT_GAMES = "Current Games";
    static constexpr auto HOME_PAGE_PREPARING_GAMES = "Preparing Games";
    static constexpr auto HOME_PAGE_LOADING_GAMES = "Loading your Games";
    static constexpr auto HOME_PAGE_FINISHED_GAMES = "Finished Games";
    static constexpr auto HOME_PAGE_PREPARING_SINGLE_GAME = "Preparing";
    static constexpr auto HOME_PAGE_PASS_AND_PLAY_GAME = "Pass & Play";
    // The two line breaks at each end are padding around the question, so trimming the text would
    // change its layout. This one is for a completed game; the next also cancels the game before
    // it leaves the list.
    static constexpr auto HOME_PAGE_DELETE_GAME = "\n\nDo you want to remove this completed game from your list?\n\n";
    static constexpr auto HOME_PAGE_CANCEL_GAME =
        "\n\nDo you want to cancel this game and remove it from your list?\n\n";
    static constexpr auto HOME_PAGE_SHARE_BUTTON = "Share";

    // Creating a game
    static const std::string CREATE_GAME_FRIENDLY_TEXT;
    // Defined in a source file and possibly built at run time. The language fixes no order for
    // such construction between source files, so the initialiser of a static object elsewhere must
    // not read it.
    static const std::string CREATE_GAME_RANKED_TEXT;
    static const std::string CREATE_GAME_ADRENALINE_TEXT;
    // The three mode labels name the kinds of game. The five labels after them name ways to start
    // one: Facebook, Email and Random for a friendly game, and a single play button each for
    // ranked and adrenaline.
    static constexpr auto CREATE_GAME_FRIENDLY_MODE_BUTTON_TEXT = "Friendly";
    static constexpr auto CREATE_GAME_RANKED_MODE_BUTTON_TEXT = "Ranked";
    static constexpr auto CREATE_GAME_ADRENALINE_MODE_BUTTON_TEXT = "Adrenaline";
    static constexpr auto CREATE_GAME_INVITE_FRIENDLY_FACEBOOK_BUTTON_TEXT = "Facebook";
    static constexpr auto CREATE_GAME_INVITE_FRIENDLY_EMAIL_BUTTON_TEXT = "Email";
    static constexpr auto CREATE_GAME_FRIENDLY_BUTTON_TEXT = "Random";
    static constexpr auto CREATE_GAME_RANKED_BUTTON_TEXT = "Play Ranked";
    static constexpr auto CREATE_GAME_ADRENALINE_BUTTON_TEXT = "Play Adrenaline";
    static constexpr auto CANT_AFFORD_GAME = "You haven't got enough coins for this game!";
    static constexpr auto PASS_AND_PLAY_PLAYER_ONE_NAME_ENTRY = "Please enter player ones name";
    static constexpr auto PASS_AND_PLAY_PLAYER_TWO_NAME_ENTRY = "Please enter player two name";

    // Inviting an opponent
    static constexpr auto INVITE_START_A_GAME = "Start a game!";
    static constexpr auto INVITE_INVITE_TO_TESSARO = "Invite to Tessaro!";
    static constexpr auto INVITE_FRIEND_INVITE = "Invite";
    // This heading and the next divide the player's friends into two groups, those who already
    // have the game and those who can be invited to it.
    static constexpr auto INVITE_THESE_OWN_TESSARO = "Tessaro Friends";
    static constexpr auto INVITE_THESE_DONT_OWN_TESSARO = "Other Facebook Friends";
    static constexpr auto EMAIL_INPUT_PANEL_TEXT = "Please enter your opponent's email.";
    static constexpr auto EMAIL_INPUT_INVALID_TEXT = "Please check the email format.";
    static constexpr auto ASK_TO_INVITE_TO_TESSARO_VIA_EMAIL =
        "That person hasn't signed up to Tessaro. Do you want to invite them to play by email?";
    static constexpr auto FACEBOOK_PLAYER_NO_LONGER_HAS_ACCOUNT =
        "Sorry, this player no longer has a Tessaro Account.\nYou can either invite them to join Tessaro again or "
        "choose someone else to play against.";
    static constexpr auto INVITE_EMAIL_SENT = "Invite email was sent!";
    static constexpr auto INVITE_EMAIL_NOT_SENT =
        "We're sorry, the invite email could not be sent. Please make sure you are connected to the internet and try "
        "again.";
    static constexpr auto INVITE_FRIEND_FB_MESSAGE_COPY =
        "I challenge you to a game, download Tessaro from the app store for free!";
    static constexpr auto INVITE_FRIEND_FB_DESCRIPTION_COPY = "Come play Tessaro";
    // A subject line is plain text, whereas inviteEmailFrom returns HTML for the body, so markup
    // must stay out of here.
    static constexpr auto INVITE_EMAIL_SUBJECT = "You have been invited to play Tessaro!";

    // Facebook posts
    static constexpr auto FACEBOOK_POST_FAILED = "There was an error posting to Facebook";
    static constexpr auto FACEBOOK_POST_SUCCESSFUL = "Your post made it to Facebook!";
    static constexpr auto GENERIC_FACEBOOK_SHARE_MESSAGE =
        "Im playing Tessaro the easy to learn fun to master crossword poker game. Download it from the app store and "
        "challenge me to a game now!";
    static constexpr auto GENERIC_FACEBOOK_SHARE_DESCRIPTION = "Check out Tessaro now. It's free on the app store!";

    // Settings and credits
    static const char* const CREDITS_TEXT;
    static constexpr auto VISIT_WEBSITE_BUTTON_COPY = "Visit the Tessaro website";
    static constexpr auto CREDITS_BUTTON_COPY = "Credits";
    static constexpr auto LOG_OUT_BUTTON_COPY = "Log Out";
    static constexpr auto FEEDBACK_BUTTON_COPY = "Leave feedback";
    static constexpr auto CHANGE_PASSWORD_BUTTON_COPY = "Change password";
    // The text states the limit of 4 characters but enforces nothing. Whatever checks the password
    // has to use the same number, and a change to one calls for a change to the other.
    static constexpr auto CHANGE_PASSWORD_PANEL_COPY =
        "Please enter your desired password.\nIt must be at least 4 characters";
    static constexpr auto CHANGE_PASSWORD_SUCCESS_MESSAGE =
        "Your password has been changed. You will receive an email with confirmation of your new password.";
    static constexpr auto CHANGE_PASSWORD_FAILED_MESSAGE =
        "We're sorry, there was an error changing your password. Please make sure you are connected to the internet "
        "and try again.";

    // Statistics
    static constexpr auto STATS_PAGE_STATS = "Your Stats";
    static constexpr auto STATS_PAGE_GLOBAL = "Today's Leaderboard";
    static constexpr auto STATS_PAGE_ALL_TIME = "All Time Leaderboard";
    // Column or section titles are kept apart from the page names above, even where the words
    // agree: STATS_PAGE_STATS_TITLES and STATS_PAGE_STATS both read "Your Stats".
    static constexpr auto STATS_PAGE_ALL_TIME_LEADERBOARD_TITLES = "Top Ranking Players";
    static constexpr auto STATS_PAGE_STATS_TITLES = "Your Stats";

    // Game screen
    static constexpr auto SCORE_LABEL = "Score: ";
    static constexpr auto WAITING_FOR_PLAYER = "Waiting For Player";
    static constexpr auto CANCEL_PANEL_WAITING_FOR_PLAYER = "Waiting for your opponent to join";
    // The 20 points appear again in HANDS_GUIDE_CONTENT_1. Both are prose, so a new penalty has to
    // be written into each by hand as well as into the scoring.
    static constexpr auto JOKER_PANEL_EXPLANATION =
        "The Joker Card incurs a 20 point penalty, but all cards left in your rack when the game ends will be "
        "subtracted from your score, so you don't want to hang on to it!";
    static constexpr auto JOKER_PANEL_INSTRUCTION = "Select the card you wish the joker to be";
    static constexpr auto RESIGN_INSTRUCTION = "Do you want to resign?";
    static constexpr auto PASS_INSTRUCTION = "Do you want to pass?";
    // Starts with a blank because it follows PASS_INSTRUCTION: "Do you want to pass?" and this
    // give "Do you want to pass? Passing three turns in a row will forfeit the game." The next
    // text starts the same way and takes this one's place when the pass would end the game.
    static constexpr auto PASS_INSTRUCTION_NO_WARNING = " Passing three turns in a row will forfeit the game.";
    static constexpr auto PASS_INSTRUCTION_GAME_END_WARNING = " If you pass this turn you will forfeit the game.";
    static constexpr auto SWAP_CARDS_PANEL_INSTRUCTION =
        "Drag the cards you wish to replace from the tray onto this board. Jokers can not be swapped into the deck";
    // For an empty bag. The next text covers a bag that still has cards but fewer than the player
    // wants to swap, which is why it suggests a smaller amount.
    static constexpr auto SWAP_CARDS_PANEL_NO_CARDS_LEFT = "There are no cards left in the bag for you to swap with!";
    static constexpr auto SWAP_CARDS_PANEL_NOT_ENOUGH_CARDS_LEFT =
        "There are not enough cards left in the bag to swap your hand with! Please choose a smaller amount";
    static constexpr auto SWAP_JOKER_FOR_CARD_ON_BOARD_CONFIRMATION = "Do you wish to swap your joker for an ";
    static constexpr auto SWAP_JOKER_CONFIRMATION = "Do you wish to swap your card for this joker?";
    static constexpr auto IT_IS_NOT_YOUR_TURN = "It is not your turn!";
    // The closing blank lets a name follow directly: with "Ada" it becomes "Chatting with Ada".
    static constexpr auto CHAT_PANEL_CHATTING_WITH = "Chatting with ";
    // Has no blanks of its own, so the joining code supplies one on each side, as in "Ace of
    // Spades".
    static constexpr auto CARD_OF = "of";
    static constexpr auto HANDS_PANEL_CARDS_REMAINING = "Cards remaining in deck";
    // Neither this piece nor the next has a blank where the name goes, and neither has a
    // possessive ending. For "It's about to be Ada's turn" the caller has to supply " Ada's "
    // complete with both blanks.
    static constexpr auto PASS_AND_PLAY_START_MESSAGE_PRE_NAME = "It's about to be";
    static constexpr auto PASS_AND_PLAY_START_MESSAGE_POST_NAME = "turn";

    // End of a turn
    static constexpr auto END_TURN_PLAYER_HAS = "has";
    // Includes the verb, while for a named player the name and "has" are separate pieces. With
    // blanks added between the pieces, the results are "You have played the following cards" and
    // "Ada has played the following cards".
    static constexpr auto END_TURN_PLAYER_HAVE = "You have";
    static constexpr auto END_TURN_PLAYER_YOU = "You";
    static constexpr auto END_TURN_PLAYER_YOUR = "your";
    static constexpr auto END_TURN_PLAYED_CARDS = "played the following cards";
    static constexpr auto END_TURN_A_JOKER_WAS_SWAPPED = "A joker has been swapped";
    // Brings its own leading blank, so it attaches directly to END_TURN_PLAYER_YOU or to a name:
    // "You resigned!", "Ada resigned!".
    static constexpr auto END_TURN_RESIGNED = " resigned!";
    // This half lacks a closing blank, but the half after the name has a leading one. The caller
    // therefore adds a single blank: "It is now", " ", "your" and " turn" make "It is now your
    // turn".
    static constexpr auto END_TURN_IT_IS_NOW_X_TURN_BEFORE_NAME = "It is now";
    static constexpr auto END_TURN_IT_IS_NOW_X_TURN_AFTER_NAME = " turn";

    // End of a game
    static constexpr auto GAME_OVER_PANEL_HEADER = "The Game is Over";
    static constexpr auto GAME_OVER_PANEL_POINTS_SCORED = "Points";
    static constexpr auto BOTH_PLAYERS_PASSED = "Both players have passed twice";
    // A leading blank marks a text that follows a player's name. PLAYER_FINISHES has none because
    // it is a whole sentence. The pass and play form repeats the wording here, since with two
    // people at one device "You" would not say who is meant. The resigning texts below follow the
    // same pattern.
    static constexpr auto OPPONENT_FINISHES = " has played their last card";
    static constexpr auto PLAYER_FINISHES = "You have played your last card";
    static constexpr auto PLAYER_FINISHES_PASS_AND_PLAY = " has played their last card";
    static constexpr auto PLAYER_RESIGNS = "You have resigned!";
    static constexpr auto PLAYER_RESIGNS_PASS_AND_PLAY = " has resigned!";
    static constexpr auto OPPONENT_RESIGNS = " has resigned!";
    static constexpr auto GAME_OVER_PANEL_NO_DEDUCTIONS = "No Deductions";
    // Needs a blank and the points after it, as does the next text, which also needs a name and a
    // blank before it. GAME_OVER_BOTH_PLAYERS_SCORE, by contrast, already ends with a blank.
    static constexpr auto PLAYER_WINS_WITH = "You win with";
    static constexpr auto OPPONENT_WINS_WITH = "wins with";
    static constexpr auto GAME_OVER_BOTH_PLAYERS_SCORE = "Both players score ";
    static constexpr auto GAME_OVER_DRAW_RESULT = "It is a draw!";
    static constexpr auto GAME_OVER_RESIGNED = "RESIGNED";
    static constexpr auto GAME_OVER_TOTAL_POINTS = "TOTAL =";

    // How to play
    static constexpr auto HOW_TO_PLAY_PANEL_HEADER = "General Gameplay";
    // Contents run one number ahead of the subheaders: this one belongs under the panel's header,
    // content 2 under subheader 1, and so on up to content 5 under subheader 4. Adding a section
    // in the middle means renumbering both series.
    static const char* const HOW_TO_PLAY_PANEL_CONTENT_1;
    static constexpr auto HOW_TO_PLAY_PANEL_SUBHEADER_1 = "The Joker Rule";
    static const char* const HOW_TO_PLAY_PANEL_CONTENT_2;
    static constexpr auto HOW_TO_PLAY_PANEL_SUBHEADER_2 = "Game End";
    static const char* const HOW_TO_PLAY_PANEL_CONTENT_3;
    static constexpr auto HOW_TO_PLAY_PANEL_SUBHEADER_3 = "Resigning";
    static const char* const HOW_TO_PLAY_PANEL_CONTENT_4;
    static constexpr auto HOW_TO_PLAY_PANEL_SUBHEADER_4 = "Ranking";
    static const char* const HOW_TO_PLAY_PANEL_CONTENT_5;

    // About
    static constexpr auto ABOUT_TESSARO_PANEL_HEADER = "Welcome to Tessaro";
    // There are nine subheaders but seven contents, so equal numbers do not mark a pair here, and
    // the layout has to state which text goes where.
    static constexpr auto ABOUT_TESSARO_PANEL_SUBHEADER_1 = "Other Gameplay Features";
    static constexpr auto ABOUT_TESSARO_PANEL_SUBHEADER_2 = "Game Types";
    static constexpr auto ABOUT_TESSARO_PANEL_SUBHEADER_3 = "Friendly";
    static constexpr auto ABOUT_TESSARO_PANEL_SUBHEADER_4 = "Ranked";
    static constexpr auto ABOUT_TESSARO_PANEL_SUBHEADER_5 = "Adrenaline";
    static constexpr auto ABOUT_TESSARO_PANEL_SUBHEADER_6 = "Coins";
    static constexpr auto ABOUT_TESSARO_PANEL_SUBHEADER_7 = "Ranking";
    static constexpr auto ABOUT_TESSARO_PANEL_SUBHEADER_8 = "Stats and Leaderboard";
    static constexpr auto ABOUT_TESSARO_PANEL_SUBHEADER_9 = "Tessaro Help";
    static const char* const ABOUT_TESSARO_PANEL_CONTENT_1;
    static const char* const ABOUT_TESSARO_PANEL_CONTENT_2;
    // This and the next are strings while their neighbours are character pointers, so code that
    // treats the contents alike must convert one kind. Taking `c_str()` is enough, as these
    // constant strings live until the program ends.
    static const std::string ABOUT_TESSARO_PANEL_CONTENT_3;
    static const std::string ABOUT_TESSARO_PANEL_CONTENT_4;
    static const char* const ABOUT_TESSARO_PANEL_CONTENT_5;
    static const char* const ABOUT_TESSARO_PANEL_CONTENT_6;

    // Hands guide
    static constexpr auto HANDS_GUIDE_HEADER = "Poker Hands Guide";
    // Has no leading blank, so placed straight after a value it reads "50pts".
    static constexpr auto HANDS_GUIDE_POINT_LABEL = "pts";
    // The joker entry has no points constant, so the points series starts at 2. Code that walks
    // through the entries by number has to treat the first one separately.
    static constexpr auto HANDS_GUIDE_SUBHEADER_1 = "Joker Card";
    // The two costs add up: a player who has laid one joker and still holds another at the end
    // loses 20 + 20 = 40 points.
    static constexpr auto HANDS_GUIDE_CONTENT_1 =
        "Each player may draw up to two jokers. A joker costs 20 points when you lay it or take it from the board, "
        "and 20 if you still hold it at the end.";
    static constexpr auto HANDS_GUIDE_SUBHEADER_2 = "Royal Flush (RF)";
    // Points are text for display, so changing one alters the guide and not the scoring. The
    // entries run from highest to lowest, 50 down to 4, and a changed value may require moving its
    // entry.
    static constexpr auto HANDS_GUIDE_POINTS_2 = "50";
    static constexpr auto HANDS_GUIDE_CONTENT_2 = "Straight flush containing Ace, King, Queen, Jack and 10";
    static constexpr auto HANDS_GUIDE_SUBHEADER_3 = "Straight Flush (SF)";
    static constexpr auto HANDS_GUIDE_POINTS_3 = "25";
    static constexpr auto HANDS_GUIDE_CONTENT_3 = "Five cards of the same suit running consecutively";
    // The ranking is this game's own: a straight at 18 stands above a flush at 15 and four of a
    // kind at 14, whereas in standard poker it is below both. Don't reorder the list by poker
    // rules.
    static constexpr auto HANDS_GUIDE_SUBHEADER_4 = "Straight (ST)";
    static constexpr auto HANDS_GUIDE_POINTS_4 = "18";
    static constexpr auto HANDS_GUIDE_CONTENT_4 = "Five cards of any suit running consecutively";
    static constexpr auto HANDS_GUIDE_SUBHEADER_5 = "Fives (x5)";
    static constexpr auto HANDS_GUIDE_POINTS_5 = "16";
    static constexpr auto HANDS_GUIDE_CONTENT_5 = "Five of a kind";
    static constexpr auto HANDS_GUIDE_SUBHEADER_6 = "Flush (FL)";
    static constexpr auto HANDS_GUIDE_POINTS_6 = "15";
    static constexpr auto HANDS_GUIDE_CONTENT_6 = "Any five cards of the same suit";
    static constexpr auto HANDS_GUIDE_SUBHEADER_7 = "Fours (x4)";
    static constexpr auto HANDS_GUIDE_POINTS_7 = "14";
    static constexpr auto HANDS_GUIDE_CONTENT_7 = "Four of a kind";
    static constexpr auto HANDS_GUIDE_SUBHEADER_8 = "Full House (FH)";
    static constexpr auto HANDS_GUIDE_POINTS_8 = "12";
    static constexpr auto HANDS_GUIDE_CONTENT_8 = "Three of a kind beside a pair";
    static constexpr auto HANDS_GUIDE_SUBHEADER_9 = "Threes (x3)";
    static constexpr auto HANDS_GUIDE_POINTS_9 = "10";
    static constexpr auto HANDS_GUIDE_CONTENT_9 = "Three of a kind";
    static constexpr auto HANDS_GUIDE_SUBHEADER_10 = "Two Pairs (TP)";
    static constexpr auto HANDS_GUIDE_POINTS_10 = "9";
    // "Side by side" is part of the rule as told to the player, as is "beside" in the full house
    // entry, so keep those words when shortening the texts.
    static constexpr auto HANDS_GUIDE_CONTENT_10 = "Two pairs, side by side";
    static constexpr auto HANDS_GUIDE_SUBHEADER_11 = "Pair (PA)";
    static constexpr auto HANDS_GUIDE_POINTS_11 = "4";
    static constexpr auto HANDS_GUIDE_CONTENT_11 = "Two of a kind";

    // Buttons guide
    static constexpr auto BUTTONS_GUIDE_PANEL_HEADER = "Game Buttons";
    static constexpr auto BUTTONS_GUIDE_PANEL_SUBHEADER_1 = "Poker Hands Guide";
    static constexpr auto BUTTONS_GUIDE_PANEL_SUBHEADER_2 = "Return Cards to Rack";
    static constexpr auto BUTTONS_GUIDE_PANEL_SUBHEADER_3 = "Play Cards";
    static constexpr auto BUTTONS_GUIDE_PANEL_SUBHEADER_4 = "Swap Cards From Deck";
    static constexpr auto BUTTONS_GUIDE_PANEL_SUBHEADER_5 = "Expand Footer Menu";
    static constexpr auto BUTTONS_GUIDE_PANEL_SUBHEADER_6 = "Help!";
    static constexpr auto BUTTONS_GUIDE_PANEL_SUBHEADER_7 = "Resign Game";
    static constexpr auto BUTTONS_GUIDE_PANEL_SUBHEADER_8 = "Pass Turn";
    static constexpr auto BUTTONS_GUIDE_PANEL_SUBHEADER_9 = "Back to Menu";
    static constexpr auto BUTTONS_GUIDE_PANEL_SUBHEADER_10 = "Chat";
    // The sole content text in this guide. It takes the number of the subheader it explains, so
    // there are no contents 1 to 9 to look for.
    static constexpr auto BUTTONS_GUIDE_PANEL_CONTENT_10 = "(only available in friendly games with friends)";
};

}  // namespace tessaro
