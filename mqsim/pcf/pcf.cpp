// PCF reading and writing.
#include "pcf/pcf.h"

#include <cstring>

#include "mqi/reasons.h"

namespace mqsim {

namespace {

// Copies 4 bytes in host byte order, so an unaligned p is fine. No byte swapping is done.
MQLONG Long(const unsigned char* p) {
  MQLONG v;
  memcpy(&v, p, 4);
  return v;
}

// Appends the 4 bytes of v in host byte order.
void PutLong(std::string& b, MQLONG v) { b.append(reinterpret_cast<const char*>(&v), 4); }

// Strips trailing blanks and NULs, so a field made only of those becomes an empty string.
std::string TrimRight(const char* p, size_t n) {
  while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\0')) --n;
  return std::string(p, n);
}

// Reads one parameter structure at p (avail bytes left); returns its length or 0
// with *reason set.
MQLONG ReadParam(const unsigned char* p, size_t avail, PcfParam* out, MQLONG* reason) {
  // At least the type and length fields must be present before anything else is read.
  if (avail < 8) return *reason = MQRCCF_MSG_LENGTH_ERROR, 0;
  out->type = Long(p);
  MQLONG len = Long(p + 4);
  // A length below 12 (type, length and id) or beyond the remaining bytes is rejected before the
  // id is read, with a reason specific to the structure type.
  if (len < 12 || static_cast<size_t>(len) > avail) {
    *reason = out->type == MQCFT_INTEGER ? MQRCCF_CFIN_LENGTH_ERROR
              : out->type == MQCFT_STRING ? MQRCCF_CFST_LENGTH_ERROR
              : out->type == MQCFT_INTEGER_LIST ? MQRCCF_CFIL_LENGTH_ERROR
              : out->type == MQCFT_STRING_LIST ? MQRCCF_CFSL_LENGTH_ERROR : MQRCCF_MSG_LENGTH_ERROR;
    return 0;
  }
  out->id = Long(p + 8);
  switch (out->type) {
    case MQCFT_INTEGER:
      if (len != MQCFIN_STRUC_LENGTH) return *reason = MQRCCF_CFIN_LENGTH_ERROR, 0;
      out->value = Long(p + 12);
      return len;
    case MQCFT_STRING: {
      // A string has a 20-byte fixed part: type, length, id, CCSID and string length. The text
      // starts at offset 20, and the CCSID at offset 12 is not kept.
      if (len < 20) return *reason = MQRCCF_CFST_LENGTH_ERROR, 0;
      MQLONG slen = Long(p + 16);
      // The string length must fit inside the structure. A len of 68 allows at most 48 bytes.
      if (slen < 0 || slen > len - 20) return *reason = MQRCCF_CFST_STRING_LENGTH_ERR, 0;
      out->str = TrimRight(reinterpret_cast<const char*>(p + 20), static_cast<size_t>(slen));
      return len;
    }
    case MQCFT_BYTE_STRING: {
      // A byte string has a 16-byte fixed part, with its length at offset 12. Faults in it are
      // reported as MQRCCF_STRUCTURE_TYPE_ERROR.
      if (len < 16) return *reason = MQRCCF_STRUCTURE_TYPE_ERROR, 0;
      MQLONG slen = Long(p + 12);
      if (slen < 0 || slen > len - 16) return *reason = MQRCCF_STRUCTURE_TYPE_ERROR, 0;
      out->str.assign(reinterpret_cast<const char*>(p + 16), static_cast<size_t>(slen));
      return len;
    }
    case MQCFT_INTEGER_LIST: {
      if (len < 16) return *reason = MQRCCF_CFIL_LENGTH_ERROR, 0;
      MQLONG count = Long(p + 12);
      // The count must satisfy 16 + 4 * count <= len. A len of 28 allows at most 3 integers.
      if (count < 0 || count > (len - 16) / 4) return *reason = MQRCCF_CFIL_COUNT_ERROR, 0;
      for (MQLONG i = 0; i < count; ++i) out->ints.push_back(Long(p + 16 + 4 * i));
      return len;
    }
    case MQCFT_STRING_LIST: {
      if (len < 24) return *reason = MQRCCF_CFSL_LENGTH_ERROR, 0;
      MQLONG count = Long(p + 16), slen = Long(p + 20);
      // The count is at offset 16, the entry width at 20 and the data at 24. Dividing, rather than
      // multiplying count by slen, keeps the check from overflowing. A zero width with any entries
      // is rejected, and each entry has trailing blanks stripped.
      if (count < 0 || slen < 0 || (slen > 0 && count > (len - 24) / slen) || (slen == 0 && count > 0))
        return *reason = MQRCCF_CFSL_COUNT_ERROR, 0;
      for (MQLONG i = 0; i < count; ++i)
        out->strs.push_back(TrimRight(reinterpret_cast<const char*>(p + 24 + i * slen), static_cast<size_t>(slen)));
      return len;
    }
    default:
      return *reason = MQRCCF_STRUCTURE_TYPE_ERROR, 0;
  }
}

}  // namespace

// Returns the first parameter with the given id, so later duplicates are never seen.
const PcfParam* PcfRequest::Find(MQLONG id) const {
  for (const PcfParam& p : params)
    if (p.id == id) return &p;
  return nullptr;
}

MQLONG ParsePcf(const void* data, size_t length, PcfRequest* out) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  // The header fields are checked in this order, and the first fault found decides the reason
  // returned.
  if (length < sizeof(MQCFH)) return MQRCCF_MSG_LENGTH_ERROR;
  memcpy(&out->hdr, p, sizeof(MQCFH));
  const MQCFH& h = out->hdr;
  if (h.Type != MQCFT_COMMAND && h.Type != MQCFT_COMMAND_XR) return MQRCCF_CFH_TYPE_ERROR;
  if (h.StrucLength != MQCFH_STRUC_LENGTH) return MQRCCF_CFH_LENGTH_ERROR;
  if (h.Version < MQCFH_VERSION_1 || h.Version > MQCFH_VERSION_3) return MQRCCF_CFH_VERSION_ERROR;
  if (h.MsgSeqNumber < 1) return MQRCCF_CFH_MSG_SEQ_NUMBER_ERR;
  if (h.Control != MQCFC_LAST && h.Control != MQCFC_NOT_LAST) return MQRCCF_CFH_CONTROL_ERROR;
  if (h.ParameterCount < 0) return MQRCCF_CFH_PARM_COUNT_ERROR;
  size_t pos = sizeof(MQCFH);
  // Parameters are read back to back, with pos moving on by each structure's own length. Any bytes
  // after the last counted parameter are ignored.
  for (MQLONG i = 0; i < h.ParameterCount; ++i) {
    // Running out of bytes before ParameterCount parameters have been read is a parameter-count
    // error.
    if (pos >= length) return MQRCCF_CFH_PARM_COUNT_ERROR;
    PcfParam param;
    MQLONG reason = MQRC_NONE;
    MQLONG len = ReadParam(p + pos, length - pos, &param, &reason);
    // The first bad parameter stops the parse; the parameters read before it stay in out->params.
    if (!len) return reason;
    out->params.push_back(std::move(param));
    pos += static_cast<size_t>(len);
  }
  return MQRC_NONE;
}

PcfWriter::PcfWriter(MQLONG type, MQLONG command, MQLONG version, MQLONG seq, MQLONG control,
                     MQLONG compCode, MQLONG reason) {
  // The parameter count starts at 0 and is only filled in by Data().
  MQCFH h = {type, MQCFH_STRUC_LENGTH, version, command, seq, control, compCode, reason, 0};
  buf_.assign(reinterpret_cast<const char*>(&h), sizeof h);
}

void PcfWriter::Int(MQLONG id, MQLONG value) {
  PutLong(buf_, MQCFT_INTEGER);
  PutLong(buf_, MQCFIN_STRUC_LENGTH);
  PutLong(buf_, id);
  PutLong(buf_, value);
  ++count_;
}

void PcfWriter::Bytes(MQLONG id, std::string_view value) {
  // The structure is rounded up to a multiple of 4. With the fixed part of 16, a 5-byte value
  // gives 21, rounded to 24, so 3 NUL bytes follow the value.
  size_t struc = (MQCFBS_STRUC_LENGTH_FIXED + value.size() + 3) & ~static_cast<size_t>(3);
  PutLong(buf_, MQCFT_BYTE_STRING);
  PutLong(buf_, static_cast<MQLONG>(struc));
  PutLong(buf_, id);
  PutLong(buf_, static_cast<MQLONG>(value.size()));
  buf_.append(value);
  buf_.append(struc - MQCFBS_STRUC_LENGTH_FIXED - value.size(), '\0');
  ++count_;
}

void PcfWriter::Str(MQLONG id, std::string_view value, size_t padTo) {
  // A value longer than padTo is written in full, not cut. For example, "ABC" with padTo 48 gets
  // 45 blanks, and the structure is 68 bytes, already a multiple of 4.
  size_t slen = value.size() < padTo ? padTo : value.size();
  size_t struc = (20 + slen + 3) & ~static_cast<size_t>(3);
  PutLong(buf_, MQCFT_STRING);
  PutLong(buf_, static_cast<MQLONG>(struc));
  PutLong(buf_, id);
  PutLong(buf_, 0);  // CodedCharSetId: that of the message
  PutLong(buf_, static_cast<MQLONG>(slen));
  buf_.append(value);
  buf_.append(slen - value.size(), ' ');
  buf_.append(struc - 20 - slen, '\0');
  ++count_;
}

void PcfWriter::IntList(MQLONG id, const std::vector<MQLONG>& values) {
  PutLong(buf_, MQCFT_INTEGER_LIST);
  // The structure is 16 bytes of fixed part plus 4 bytes per value.
  PutLong(buf_, static_cast<MQLONG>(16 + 4 * values.size()));
  PutLong(buf_, id);
  PutLong(buf_, static_cast<MQLONG>(values.size()));
  for (MQLONG v : values) PutLong(buf_, v);
  ++count_;
}

void PcfWriter::StrList(MQLONG id, const std::vector<std::string>& values, size_t width) {
  PutLong(buf_, MQCFT_STRING_LIST);
  PutLong(buf_, static_cast<MQLONG>(24 + values.size() * width));
  PutLong(buf_, id);
  PutLong(buf_, 0);  // CodedCharSetId: that of the message
  PutLong(buf_, static_cast<MQLONG>(values.size()));
  PutLong(buf_, static_cast<MQLONG>(width));
  for (const std::string& v : values) {
    // Entries longer than width are cut to width; shorter ones are padded with blanks. The
    // structure length of 24 + n * width is not rounded to a multiple of 4.
    buf_.append(v, 0, width);
    if (v.size() < width) buf_.append(width - v.size(), ' ');
  }
  ++count_;
}

void PcfWriter::SetControl(MQLONG control) {
  // Patches the header already in buf_, so the control can be changed after parameters have been
  // added.
  memcpy(&buf_[offsetof(MQCFH, Control)], &control, 4);
}

void PcfWriter::SetCompletion(MQLONG compCode, MQLONG reason) {
  memcpy(&buf_[offsetof(MQCFH, CompCode)], &compCode, 4);
  memcpy(&buf_[offsetof(MQCFH, Reason)], &reason, 4);
}

const std::string& PcfWriter::Data() {
  // The running count is written into the header on each call. Before Data() has been called,
  // Header() still shows a count of 0.
  memcpy(&buf_[offsetof(MQCFH, ParameterCount)], &count_, 4);
  return buf_;
}

std::string PackResponses(const std::vector<std::string>& responses) {
  std::string out;
  // No responses give an empty message. Every response passed in must hold at least a full MQCFH.
  if (responses.empty()) return out;
  MQCFH h;
  memcpy(&h, responses.front().data(), sizeof h);
  MQCFH last;
  memcpy(&last, responses.back().data(), sizeof last);
  // Only the MQCFC_LAST bit is taken from the last response; the first response's own control
  // value is replaced.
  h.Control = kControlPacked | (last.Control & MQCFC_LAST);
  h.ParameterCount = 0;
  out.assign(reinterpret_cast<const char*>(&h), sizeof h);
  for (size_t i = 0; i < responses.size(); ++i) {
    MQCFH r;
    memcpy(&r, responses[i].data(), sizeof r);
    // Each delimiter is itself a parameter and is added to the count.
    if (i > 0) {
      PutLong(out, MQCFT_INTEGER);
      PutLong(out, MQCFIN_STRUC_LENGTH);
      PutLong(out, kResponseDelimiter);
      PutLong(out, r.Type);
      ++h.ParameterCount;
    }
    out.append(responses[i], sizeof(MQCFH), std::string::npos);
    h.ParameterCount += r.ParameterCount;
  }
  // The total is written once, after the loop. Three responses of 4, 5 and 6 parameters give 15
  // plus 2 delimiters, which is 17.
  memcpy(&out[offsetof(MQCFH, ParameterCount)], &h.ParameterCount, 4);
  return out;
}

}  // namespace mqsim
