/// The local server, spoken to over HTTP as the game does.
#include "server/local_server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "server/account.h"
#include "server/scrambler.h"
#include "support/temporary_folder.h"

namespace server {
namespace {

using Json = nlohmann::json;

// The tests must scramble with the same number as the server, or neither side can read the other.
constexpr int kModulus = 97;
constexpr Time kStart = 1'803'866'400'000;  // 2027-03-01 10:00 at UTC+8.

// Small tables from which the expected totals below are worked out. Award 20002 is diamonds, while
// 30001 leaves the total alone. Boxes 2 and 3 share a Kind and differ in Level.
const std::pair<const char*, const char*> kTables[] = {
    {"Awards", R"([{"Sid":20002,"Type":2},{"Sid":30001,"Type":8},{"Sid":600,"Type":5,"AwardSid":2}])"},
    {"Global", R"([{"Sid":45,"IntValue":50}])"},
    {"Box", R"([{"Sid":1,"Kind":1,"Type":1,"HourIntervalStr":"0,12","AwardStr":"20002,5,1:30001,1,1;20002,99,1"},
                {"Sid":2,"Kind":2,"Type":2,"Time":3600,"Price":30.0,"AwardStr":"20002,7,1"},
                {"Sid":3,"Kind":2,"Type":2,"Level":50,"AwardStr":"20002,70,1"},
                {"Sid":4,"Kind":4,"Type":3,"Level":999,"Price":10,"AwardStr":"30001,1,1;20002,25,1"}])"},
    {"Mission", R"([{"Sid":1,"Type":3,"Needs":"20002,4","Awards":"30001,9;20002,3","ADAwards":"20002,6"},
                    {"Sid":2,"Type":2,"Needs":"20002,4","Awards":"20002,1"},
                    {"Sid":3,"Type":0,"Needs":"1","Awards":"600,1;20002,1000"}])"},
};

// Gives each test a folder, a server and an account of its own, and a clock that moves only when
// the test moves it. PostRaw leaves the reply unchecked, for requests that are to be refused.
class LocalServerTest : public testing::Test {
 protected:
  LocalServerTest() {
    for (const auto& [name, rows] : kTables) std::ofstream(m_Folder / (std::string(name) + ".json")) << rows;
    Restart();
    // An empty UserID makes the server hand out a new account, which Ask and Upload then use.
    m_User = Get("/UserIdCheck?UserID=")["UserID"];
  }

  // The old server goes first, so that two never have the same database open. Whatever it did not
  // store is lost.
  void Restart() {
    m_Server.reset();
    m_Server.emplace(Options{m_Folder / "server.sqlite", engine::Assets::DefaultFolder() + "/server", m_Folder.Path(),
                             kModulus, [this] { return m_Now.load(); }});
  }

  // A reply read here must have status 200 and carry a Token, even when it refuses the request
  // with a Result of false.
  static Json Read(const httplib::Result& result) {
    EXPECT_EQ(result->status, 200);
    Json reply = Json::parse(Unscramble(result->body, kModulus));
    EXPECT_TRUE(reply.contains("Token"));
    return reply;
  }

  // The target must already have a `?`, as more parameters are added with `&`. TimeArea=8 puts the
  // player at UTC+8, which the shop's noon and midnight depend on.
  Json Get(const std::string& target) {
    return Read(httplib::Client(m_Server->Url()).Get(target + "&Language=EN&TimeArea=8&Platform=android"));
  }

  Json Ask(const std::string& path, const std::string& query = "") { return Get(path + "?UserID=" + m_User + query); }

  httplib::Result PostRaw(const std::string& path, const std::string& body) {
    const std::string escaped = httplib::detail::encode_query_param(Scramble(body, kModulus));
    return httplib::Client(m_Server->Url()).Post(path, escaped, "application/json;charset=utf-8");
  }

  Json Post(const std::string& path, const std::string& body) { return Read(PostRaw(path, body)); }

  Json Upload(Json save) {
    save["UserID"] = m_User;
    return Post("/SaveHttpMessageProcessor", save.dump());
  }

  static Json Nested(const Json& text) { return Json::parse(text.get<std::string>()); }
  int Diamonds() { return Nested(Ask("/ServerData")["ServerCertifyData"])["Diamond"]; }
  Json Give(int diamonds) { return Ask("/DiamondChange", "&ChangeNum=" + std::to_string(diamonds)); }
  Json Buy(int box, int goods = 0) {
    return Ask("/ShopBuy", "&BoxSid=" + std::to_string(box) + "&ResultSid=" + std::to_string(goods));
  }

  // Members are destroyed from last to first, so the server stops before the clock it reads and
  // the folder it writes to are gone.
  TemporaryFolder m_Folder;
  std::atomic<Time> m_Now = kStart;
  std::optional<LocalServer> m_Server;
  std::string m_User;
};

TEST(Scrambler, MatchesTheWireFormat) {
  // Held against fixed text, since a mere round trip would still pass if both functions changed in
  // the same way.
  EXPECT_EQ(Scramble(R"({"Result":"true"})", kModulus), "eyNQZndwanMqMyh/fnhrLW0=");
  EXPECT_EQ(Unscramble("eyNQZndwanMqMyh/fnhrLW0=", kModulus), R"({"Result":"true"})");
}

TEST_F(LocalServerTest, KeepsTheSaveAndItsOwnDiamondsAcrossRestartsUntilDeleted) {
  EXPECT_FALSE(Ask("/LoginHttpMessageProcessor").contains("Player"));
  Give(40);
  // The 9999 must not displace the 40 that the server has booked. The Chinese characters, the
  // quote and the space after the comma show whether the save comes back character for character.
  const std::string save = R"({"UserID":")" + m_User + R"(", "Diamond":9999,"Note":"铁塔'"})";
  EXPECT_EQ(Nested(Post("/SaveHttpMessageProcessor", save)["ServerCertifyData"])["Diamond"], 40);

  Restart();
  EXPECT_NE(Get("/UserIdCheck?UserID=")["UserID"], m_User);
  EXPECT_EQ(Ask("/UserIdCheck")["UserID"], m_User);
  EXPECT_EQ(Ask("/UserIdCheck")["CoverData"], "false");
  // The account moves to the new ID, but the stored save is not rewritten: it comes back with the
  // old UserID in it.
  EXPECT_EQ(Get("/UserIdReplace?OldUserID=" + m_User + "&NewUserID=moved")["OldUserID"], m_User);
  m_User = "moved";
  EXPECT_EQ(Ask("/LoginHttpMessageProcessor")["Player"], save);
  EXPECT_EQ(Diamonds(), 40);

  Ask("/DeteHttpMessageProcessor");
  EXPECT_FALSE(Ask("/LoginHttpMessageProcessor").contains("Player"));
  EXPECT_EQ(Diamonds(), 0);
}

TEST_F(LocalServerTest, ALostDatabaseCostsNoDiamonds) {
  m_Server.reset();
  std::ofstream(m_Folder / "server.sqlite") << "rubbish";
  Restart();
  EXPECT_TRUE(std::filesystem::exists(m_Folder / "server.sqlite.damaged"));
  EXPECT_FALSE(Ask("/ServerData").contains("ServerCertifyData"));
  EXPECT_FALSE(Give(5).contains("Diamond"));

  // The uploaded 130 already includes the record of 30. The 5 given before makes it 135; booking
  // the record as well would make 165.
  const Json records = {{{"Count", 30}, {"AddTime", kStart}}};
  Upload({{"Diamond", 130}, {"DiamondRecordList", records}});
  EXPECT_EQ(Post("/PVEOfflineAdd", Json{{"UserID", m_User}, {"RecordList", records}}.dump())["Diamond"], "135");
}

// Two equal records in one upload are two gains, so both count: 20. Sent again with a third of
// another AddTime, only the third is new: 30.
TEST_F(LocalServerTest, BooksEachRecordOnceAndKeepsTheTotalInRange) {
  const Json record = {{"Count", 10}, {"ReasonTypeId", 1}, {"ReasonContentId", 2}, {"AddTime", kStart}};
  Json upload = {{"UserID", m_User}, {"RecordList", {record, record}}};
  EXPECT_EQ(Post("/PVEOfflineAdd", upload.dump())["Diamond"], "20");
  Restart();
  upload["RecordList"].push_back(record);
  upload["RecordList"][2]["AddTime"] = kStart + 1;
  const Json reply = Post("/PVEOfflineAdd", upload.dump());
  EXPECT_EQ(reply["Diamond"], "30");
  EXPECT_EQ(Nested(reply["DiamondRecordSendData"]), upload);

  // 30 more than the largest int stays at the largest int. Taking 2147483648 from that would give
  // -1, and stops at 0.
  EXPECT_EQ(Give(2147483647)["Diamond"], "2147483647");
  EXPECT_EQ(Give(-2147483647 - 1)["Diamond"], "0");
}

// Reason, ReasonId and AddTime in the query match ReasonTypeId, ReasonContentId and AddTime in the
// record, so `lost` is known again. Only `unheard` is added: 10 + 10 = 20, not 30.
TEST_F(LocalServerTest, AReportedChangeIsNotPaidAgainWhenItComesBackWithTheBulkUpload) {
  Ask("/DiamondChange", "&ChangeNum=10&Reason=1&ReasonId=2&AddTime=" + std::to_string(kStart));
  const Json lost = {{"Count", 10}, {"ReasonTypeId", 1}, {"ReasonContentId", 2}, {"AddTime", kStart}};
  Json unheard = lost;
  unheard["AddTime"] = kStart + 1;
  EXPECT_EQ(Post("/PVEOfflineAdd", Json{{"UserID", m_User}, {"RecordList", {lost, unheard}}}.dump())["Diamond"], "20");
}

TEST_F(LocalServerTest, TheShopChargesPaysAndRestocks) {
  // Box 1 pays 5 each time, and box 2 is free the first time and pays 7: 5 + 5 + 7 = 17. The next
  // box 2 would cost 30.
  EXPECT_EQ(Buy(1)["Diamond"], "5");
  EXPECT_EQ(Nested(Buy(1)["BoxData"])["Count"], 2);
  EXPECT_EQ(Buy(2)["Diamond"], "17");
  const Json refused = Buy(2);
  EXPECT_EQ(refused["Notice"], "Not enough diamonds");
  EXPECT_EQ(refused["Diamond"], "17");
  EXPECT_FALSE(refused.contains("BoxData"));
  // 17 - 10 + 25 = 32 for the goods chosen from box 4, then 32 - 30 + 7 = 9 for a box 2 that is
  // paid for.
  EXPECT_EQ(Buy(4, 20002)["Diamond"], "32");
  EXPECT_EQ(Buy(2)["Diamond"], "9");

  // Box 1 has 12 among its hours, so its count starts over. Box 2 has had its hour of waiting and
  // is free again: 9 + 5 + 7 = 21.
  m_Now += 2 * kHour;  // Noon for this player.
  EXPECT_EQ(Nested(Buy(1)["BoxData"])["Count"], 1);
  EXPECT_EQ(Buy(2)["Diamond"], "21");

  for (const char* count : {"1", "2", "3", "4", "5"}) EXPECT_EQ(Ask("/FreshBoxCount")["UseRefreshCount"], count);
  EXPECT_EQ(Ask("/FreshBoxCount")["Result"], "false");
  // The refreshes start box 4's count over, after the one purchase above, but leave box 1's, which
  // goes on from 1 to 2.
  EXPECT_EQ(Nested(Buy(4, 30001)["BoxData"])["Count"], 1);
  EXPECT_EQ(Nested(Buy(1)["BoxData"])["Count"], 2);
  m_Now += 12 * kHour;
  EXPECT_EQ(Ask("/FreshBoxCount")["UseRefreshCount"], "1");
}

TEST_F(LocalServerTest, MissionsMoveTheirDiamonds) {
  Give(100);
  // Level 60 is past the 50 of box 3, so mission 3, whose award 600 has AwardSid 2, pays the 70 of
  // box 3 and not the 7 of box 2.
  Upload({{"PVESid", 60}});
  // Mission 1 pays 3, or the 6 of its ADAwards with ReSign, and its Needs are not taken. Mission 2
  // has its Needs of 4 taken each time.
  const std::pair<const char*, int> claims[] = {{"1&ReSign=False", 3},      {"1&ReSign=True", 6},
                                                {"2&ReSign=False", 1 - 4},  {"2&ReSign=True", 1 - 4 - 10},
                                                {"2&OldGot=True", 500 - 4}, {"3", 70}};
  for (const auto& [query, change] : claims) {
    const int before = Diamonds();
    EXPECT_EQ(Ask("/GetActivityReward", std::string("&MissionSid=") + query)["Diamond"],
              std::to_string(before + change))
        << query;
  }
}

TEST_F(LocalServerTest, ARepeatedClaimIsAnsweredButNotBookedAgain) {
  // The ClaimID marks a repeat: `a` sent twice pays 3 once, and `b` pays another 3.
  const std::string award = "&MissionSid=1&ClaimID=";
  EXPECT_EQ(Ask("/GetActivityReward", award + "a")["Diamond"], "3");
  EXPECT_EQ(Ask("/GetActivityReward", award + "a")["Diamond"], "3");
  EXPECT_EQ(Ask("/GetActivityReward", award + "b")["Diamond"], "6");

  Give(1000);
  const std::string purchase = "&BoxSid=2&ResultSid=0&ClaimID=c";
  const Json first = Ask("/ShopBuy", purchase);
  EXPECT_EQ(first["Result"], "true");
  // By now the box would be free again, so a purchase booked anew would answer differently. The
  // same ClaimID must bring back the first reply in full.
  m_Now += kHour;
  EXPECT_EQ(Ask("/ShopBuy", purchase), first);
}

TEST_F(LocalServerTest, MailAndGiftCodesPayOnce) {
  const Json news = Ask("/GetDataInfo");
  EXPECT_LT(news["ActivityList"][0]["ShowTime"], news["LastCheckTime"]);
  const std::string mail = "&MailID=" + news["MailList"].back()["ID"].get<std::string>();
  // Type 1 brings no items and type 2 does. After that, type 1 reports status 2 and type 2 is
  // refused, also by a restarted server.
  EXPECT_FALSE(Ask("/OperMail", mail + "&Type=1").contains("Items"));
  EXPECT_EQ(Ask("/OperMail", mail + "&Type=2")["Items"], news["MailList"].back()["Items"]);
  EXPECT_EQ(Ask("/GetGiftCode", "&GiftCode=IRONSPIRE")["Diamond"], "300");

  Restart();
  EXPECT_EQ(Ask("/OperMail", mail + "&Type=1")["Status"], "2");
  EXPECT_EQ(Ask("/OperMail", mail + "&Type=2")["Result"], "false");
  EXPECT_EQ(Ask("/GetGiftCode", "&GiftCode=IRONSPIRE")["Result"], "false");
  EXPECT_EQ(Ask("/GetDataInfo")["MailList"].size(), news["MailList"].size());
  EXPECT_EQ(Diamonds(), 300);
}

TEST_F(LocalServerTest, AChampionshipRunsAndIsPaidByMail) {
  Upload({{"PVESid", 20}});
  EXPECT_EQ(Ask("/ChangeName", "&PlayerName=Ada")["PlayerName"], "Ada");
  // The first name is free. The second costs 50: refused at 0 diamonds, it leaves 10 of the 60.
  EXPECT_EQ(Ask("/ChangeName", "&PlayerName=Bea")["Result"], "false");
  Give(60);
  EXPECT_EQ(Ask("/ChangeName", "&PlayerName=Bea")["Diamond"], 10);
  EXPECT_EQ(Ask("/JoinGroupRank", "&PlayerName=Bea")["RankRemainTime"], kDay);
  // The later 74 does not lower the 75. The climb counts from the level of 20 uploaded at the
  // start: 75 - 20 = 55.
  EXPECT_EQ(Ask("/UpGroupRank", "&PveLevel=75")["Status"], "UpGroupRank");
  Ask("/UpGroupRank", "&PveLevel=74");

  m_Now += 12 * kHour;
  Restart();
  const Json board = Ask("/GetGroupRankList");
  EXPECT_EQ(board["MyPassNum"], 55);
  EXPECT_EQ(board["GroupRankList"][0]["UserId"], m_User);

  m_Now += 12 * kHour;
  Upload({{"PVESid", 500}});  // Too late to count.
  EXPECT_EQ(Ask("/GetGroupRankState")["RankRemainTime"], 0);
  const Json mails = Ask("/GetDataInfo")["MailList"];
  // The mail carries the reward of the board's second row, though the player led at half-time.
  // Asking again must not add another mail.
  EXPECT_EQ(mails[0]["Items"], board["GroupRankList"][1]["Reward"]);
  EXPECT_EQ(Ask("/GetDataInfo")["MailList"], mails);
}

TEST_F(LocalServerTest, APhoneNumberLeadsToOneAccount) {
  const std::string phone = "&PhoneNum=13800000000&Zone=86&Platform=19";
  // A number that no account has yet brings an OpenID; once BindAccount has tied that to the
  // account, the number leads there.
  const Json unknown = Get("/SwitchPhone?CheckCode=123456" + phone);
  EXPECT_EQ(Ask("/BindAccount", "&Platform=19&OpenID=" + unknown["OpenID"].get<std::string>())["Platform"], "19");
  Restart();
  EXPECT_EQ(Get("/SwitchPhone?CheckCode=123456" + phone)["UserID"], m_User);
  EXPECT_FALSE(Get("/SwitchPhone?CheckCode=0" + phone).contains("UserID"));
  EXPECT_EQ(Ask("/PhoneBind", phone)["Result"], "true");
  EXPECT_FALSE(Get("/PhoneBind?UserID=other" + phone).contains("Platform"));
}

TEST_F(LocalServerTest, TellsAdultsFromMinorsAndKeepsNeitherNameNorNumber) {
  const std::string check = "/idCardCheck?name=Zebedee&userID=" + m_User + "&idNum=";
  // Digits seven to fourteen are the birth date. By the test's clock, 20090301 turns 18 this very
  // day, 20090302 is a day short, and month 13 in the third number is refused.
  EXPECT_EQ(Get(check + "11010120090301001X")["isAdult"], "1");
  EXPECT_EQ(Get(check + "110101200903020011")["isAdult"], "0");
  EXPECT_EQ(Get(check + "110101200913020011")["Result"], "false");
  EXPECT_EQ(Get("/AdultCheck?&UserID=" + m_User)["Status"], "1");

  m_Server.reset();
  std::ifstream file(m_Folder / "server.sqlite");
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  // Finding the flag shows that the state can be searched as plain text; without it, the two
  // misses below would prove nothing. The ten digits begin all three numbers above.
  EXPECT_NE(bytes.find(R"("IsVerified":true)"), std::string::npos);
  EXPECT_EQ(bytes.find("Zebedee"), std::string::npos);
  EXPECT_EQ(bytes.find("1101012009"), std::string::npos);
}

TEST_F(LocalServerTest, RefusesMalformedRequestsAndChangesNothing) {
  Give(7);
  // What cannot be read gets status 400, while the well-formed requests in `refused` get 200 with
  // a Result of false. One bad Count spoils a whole list of records.
  const httplib::Result unreadable[] = {
      httplib::Client(m_Server->Url()).Get("/DiamondChange?UserID=" + m_User + "&ChangeNum=1x"),
      httplib::Client(m_Server->Url()).Get("/DiamondChange?UserID=" + m_User + "&ChangeNum=99999999999"),
      httplib::Client(m_Server->Url()).Get("/DiamondChange?UserID=" + m_User + "&ChangeNum=1&AddTime=1.5"),
      httplib::Client(m_Server->Url()).Get("/SaveHttpMessageProcessor?UserID=" + m_User),
      httplib::Client(m_Server->Url()).Get("/ChangeName?UserID=" + m_User + "&PlayerName=%FF%FE"),
      PostRaw("/SaveHttpMessageProcessor", "[1]"),
      PostRaw("/SaveHttpMessageProcessor", R"({"UserID":5})"),
      PostRaw("/PVEOfflineAdd", R"({"UserID":")" + m_User + R"(","RecordList":[{"Count":5},{"Count":"x"}]})"),
      httplib::Client(m_Server->Url()).Post("/PVEOfflineAdd", "%=*", "text/plain")};
  for (const httplib::Result& reply : unreadable) EXPECT_EQ(reply->status, 400);
  const Json refused[] = {Get("/LoginHttpMessageProcessor?UserID="), Ask("/OperMail", "&MailID='%20OR%201=1&Type=2"),
                          Buy(999)};
  for (const Json& reply : refused) EXPECT_EQ(reply["Result"], "false") << reply;
  EXPECT_EQ(Post("/PVEOfflineAdd", R"({"UserID":")" + m_User + R"(","RecordList":[{"Count":5}]})")["Diamond"], "12");
}

TEST_F(LocalServerTest, RefusesNumbersThatDoNotFitAndStaysUp) {
  Give(7);
  const std::string record = R"({"Count":1,"ReasonTypeId":2,"ReasonContentId":3,"AddTime":4})";
  const std::string user = R"({"UserID":")" + m_User + R"(",)";
  const std::string upload = user + R"("RecordList":[)" + record + "]}";
  const std::string save = user + R"("PVESid":5,"Diamond":7,"DiamondRecordList":[)" + record + "]}";
  const std::tuple<const char*, const std::string&, std::string> values[] = {
      {"/PVEOfflineAdd", upload, R"("Count":1)"},           {"/PVEOfflineAdd", upload, R"("ReasonTypeId":2)"},
      {"/PVEOfflineAdd", upload, R"("ReasonContentId":3)"}, {"/PVEOfflineAdd", upload, R"("AddTime":4)"},
      {"/SaveHttpMessageProcessor", save, R"("PVESid":5)"}, {"/SaveHttpMessageProcessor", save, R"("Diamond":7)"},
      {"/SaveHttpMessageProcessor", save, R"("Count":1)"}};
  for (const auto& [path, body, value] : values) {
    for (const char* number : {"1e300", "-1e300", "nan", "12345678901234567890", "1.5", R"("9")"}) {
      std::string bad = body;
      // Swaps the value and keeps the key: `"Count":1` becomes `"Count":1e300`. 1.5 and "9" are
      // small enough but of the wrong kind.
      bad.replace(bad.find(value), value.size(), value.substr(0, value.find(':') + 1) + number);
      EXPECT_EQ(PostRaw(path, bad)->status, 400) << bad;
    }
  }
  EXPECT_EQ(Diamonds(), 7);
  EXPECT_FALSE(Ask("/LoginHttpMessageProcessor").contains("Player"));
  // Both numbers are the lowest or highest of their types and must be accepted; 7 less 2147483648
  // stops at 0.
  const std::string edges = R"("RecordList":[{"Count":-2147483648,"AddTime":9223372036854775807}]})";
  EXPECT_EQ(Post("/PVEOfflineAdd", user + edges)["Diamond"], "0");
}

/// Changes server.sqlite while no server has it open.
class DamagedStoreTest : public LocalServerTest {
 protected:
  void Change(const std::string& sql) {
    m_Server.reset();
    Execute(m_Folder / "server.sqlite", sql);
    Restart();
  }

  static std::vector<std::string> Execute(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    std::vector<std::string> cells;
    // Captures nothing, as SQLite takes a plain function pointer; the list comes in through
    // `into`. Returning anything but 0 would stop the query.
    const auto collect = [](void* into, int count, char** values, char**) {
      for (int cell = 0; cell < count; ++cell) {
        static_cast<std::vector<std::string>*>(into)->push_back(values[cell] ? values[cell] : "");
      }
      return 0;
    };
    char* error = nullptr;
    sqlite3_exec(database, sql.c_str(), collect, &cells, &error);
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    sqlite3_close(database);
    return cells;
  }

  /// The game's next upload, after it has heard no total and no save.
  void ExpectAFreshAccountThatTheUploadFills() {
    EXPECT_EQ(Ask("/UserIdCheck")["UserID"], m_User);
    const Json login = Ask("/LoginHttpMessageProcessor");
    EXPECT_EQ(login["Result"], "true");
    EXPECT_FALSE(login.contains("Player"));
    EXPECT_FALSE(Ask("/ServerData").contains("ServerCertifyData"));
    // With no total of its own the server takes the uploaded 40, whereas a total that it has wins
    // over the save's.
    EXPECT_EQ(Nested(Upload({{"PVESid", 26}, {"Diamond", 40}})["ServerCertifyData"])["Diamond"], 40);
    EXPECT_EQ(Nested(Ask("/LoginHttpMessageProcessor")["Player"])["PVESid"], 26);
  }
};

TEST_F(DamagedStoreTest, AnAccountThatCannotBeReadIsKeptAsideAndFilledByTheNextUpload) {
  // SQL literals, quotes included: no JSON at all, an array for the object, then numbers that are
  // out of range, given as text or with a fraction.
  const char* damages[] = {"''",
                           "'[]'",
                           R"('{"Level":1e300}')",
                           R"('{"Diamonds":"9"}')",
                           R"('{"Boxes":[[12345678901234567890,{}]]}')",
                           R"('{"Mails":[{"CreateTime":1.5}]}')"};
  for (const char* state : damages) {
    Ask("/DiamondChange", "&ChangeNum=40&Reason=1&ReasonId=2&AddTime=" + std::to_string(kStart));
    Upload({{"PVESid", 25}, {"Diamond", 40}});
    Change(fmt::format("UPDATE accounts SET state = {} WHERE id = '{}'", state, m_User));
    ExpectAFreshAccountThatTheUploadFills();
    // Each round sets one more row aside, so the newest is this round's.
    const auto kept = Execute(m_Folder / "server.sqlite",
                              "SELECT save, state, booked FROM damaged_accounts ORDER BY rowid DESC LIMIT 1");
    ASSERT_EQ(kept.size(), 3u) << state;
    EXPECT_EQ(Json::parse(kept[0])["PVESid"], 25);
    EXPECT_EQ("'" + kept[1] + "'", state);
    EXPECT_EQ(Json::parse(kept[2]).size(), 1u);  // The change of 40.
    // Clears the account, so that the next round does not begin with this one's save and total.
    Ask("/DeteHttpMessageProcessor");
  }
}

TEST_F(DamagedStoreTest, ADamagedSchemaIsKeptAsideAtTheStartOrWhenARequestMeetsIt) {
  Give(40);
  Upload({{"PVESid", 25}, {"Diamond", 40}});
  // Met at the restart: the whole file is set aside, and the old account can still be found in it
  // by its 40.
  Change("ALTER TABLE accounts RENAME COLUMN state TO mood");
  ExpectAFreshAccountThatTheUploadFills();
  EXPECT_EQ(Execute(m_Folder / "server.sqlite.damaged", "SELECT count(*) FROM accounts WHERE mood LIKE '%40%'"),
            std::vector<std::string>{"1"});

  // Changed while the server is running, so a request is the first to meet it. The name ending in
  // `.damaged` is taken, hence the second ending; 26 is from the save uploaded by the check above.
  Execute(m_Folder / "server.sqlite", "ALTER TABLE accounts RENAME COLUMN save TO text");
  ExpectAFreshAccountThatTheUploadFills();
  EXPECT_EQ(Execute(m_Folder / "server.sqlite.damaged.damaged", "SELECT count(*) FROM accounts WHERE text LIKE '%26%'"),
            std::vector<std::string>{"1"});
}

TEST_F(LocalServerTest, ServesThePromotedPicturesAndNoOtherFile) {
  const Json games = Ask("/GetMoreGame")["MoreGameList"];
  ASSERT_FALSE(games.empty());
  httplib::Client client(m_Server->Url());
  for (const Json& game : games) {
    for (const char* picture : {"Icon", "BG"}) {
      // The address begins with the server's own, which is cut off to leave the path.
      EXPECT_EQ(client.Get(game[picture].get<std::string>().substr(m_Server->Url().size()))->status, 200);
    }
  }
  EXPECT_EQ(client.Get("/pictures/../server.yaml")->status, 404);
}

}  // namespace
}  // namespace server
