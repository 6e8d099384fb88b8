// The values of the keywords that carry secrets are masked, wherever they stand
// and however they are written; other text is left alone.
#include <gtest/gtest.h>

#include <string>

#include "common/secrets.h"

namespace {

TEST(Secrets, ValuesOfSecretKeywordsAreMasked) {
  struct Case {
    const char* text;
    const char* masked;  // null: nothing to mask
  } cases[] = {
      {"=conn qm(QM1) user(app) pwd(S3cretPW)", "=conn qm(QM1) user(app) pwd(*)"},
      {"=CONN QM(QM1) PWD (S3cret) user(app)", "=CONN QM(QM1) PWD (*) user(app)"},
      {"=conn pwd(*)", nullptr},
      {"=conn pwd(*ask)", "=conn pwd(*)"},
      {"DEFINE AUTHINFO(A) AUTHTYPE(IDPWLDAP) LDAPPWD('it''s (x)') CONNAME('h')",
       "DEFINE AUTHINFO(A) AUTHTYPE(IDPWLDAP) LDAPPWD(*) CONNAME('h')"},
      {"alter chl(C) chltype(SDR) password('a)b')", "alter chl(C) chltype(SDR) password(*)"},
      {"ALTER QMGR KEYRPWD('x') SSLKEYR('/k')", "ALTER QMGR KEYRPWD(*) SSLKEYR('/k')"},
      {"=conn pwd(open to the end", "=conn pwd(*"},
      {"=conn pwd(a) ; =conn pwd(b)", "=conn pwd(*) ; =conn pwd(*)"},
      {"dis ql(PWD) descr('mypwd(x)')", nullptr},  // not a keyword of its own
      {"dis ql(X) descr", nullptr},
      {"print 'pwd'", nullptr},
  };
  for (const Case& c : cases) {
    std::string out = "untouched";
    bool masked = CSMaskSecrets(c.text, static_cast<int>(std::string(c.text).size()), out);
    EXPECT_EQ(masked, c.masked != nullptr) << c.text;
    EXPECT_EQ(out, c.masked ? c.masked : "untouched") << c.text;
  }
}

}  // namespace
