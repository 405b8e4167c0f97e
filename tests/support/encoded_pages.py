#!/usr/bin/env python3
"""Writes the table of EncodedPages() in encoded_pages.h (python3 encoded_pages.py):
one page per family of encodings, encoded with Python's codecs."""
import json
rows = [
 # id, python codec, expected name, decl, bom, url0, alt0, title0, alt1, pageTitle
 ("utf8", "utf-8", "UTF-8", '<meta charset="utf-8">', b"", "menü/日本.htm", "Café ☃", "日本語", "Ελλάδα", "Grüße"),
 ("utf8_bom", "utf-8", "UTF-8", "", b"\xef\xbb\xbf", "menü/日本.htm", "Café ☃", "日本語", "Ελλάδα", "Grüße"),
 ("utf16le", "utf-16-le", "UTF-16LE", "", b"\xff\xfe", "menü/日本.htm", "Café ☃ 😀", "日本語", "Ελλάδα", "Grüße"),
 ("utf16be", "utf-16-be", "UTF-16BE", "", b"\xfe\xff", "menü/日本.htm", "Café ☃ 😀", "日本語", "Ελλάδα", "Grüße"),
 ("latin1", "cp1252", "windows-1252", '<meta charset="latin1">', b"", "menü.htm", "Café", "À propos € “x”", "Naïve", "Grüße"),
 ("fallback1252", "cp1252", "windows-1252", "", b"", "menü.htm", "Café", "À propos € “x”", "Naïve", "Grüße"),
 ("windows1251", "cp1251", "windows-1251", '<meta http-equiv="Content-Type" content="text/html; charset=windows-1251">', b"", "меню.htm", "Привет", "Ёж и ёлка", "Москва", "Главная"),
 ("shiftjis", "cp932", "Shift_JIS", '<meta http-equiv="content-type" content="text/html;charset=Shift_JIS">', b"", "メニュー.htm", "日本", "表示と能力", "東京", "ソフト"),
 ("eucjp", "euc_jp", "EUC-JP", '<meta charset="EUC-JP">', b"", "メニュー.htm", "日本", "表示", "東京", "ソフト"),
 ("gbk", "gbk", "GBK", '<meta charset="gb2312">', b"", "菜单.htm", "中文", "北京", "上海", "首页"),
 ("euckr", "cp949", "EUC-KR", '<meta charset="euc-kr">', b"", "메뉴.htm", "한국", "서울", "부산", "홈"),
 ("big5", "big5", "Big5", '<meta charset="big5">', b"", "選單.htm", "中文", "臺北", "高雄", "首頁"),
 ("iso88597", "iso8859_7", "ISO-8859-7", "<meta charset='iso-8859-7'>", b"", "μενού.htm", "Καλημέρα", "Ελλάδα", "Αθήνα", "Αρχική"),
]
def esc(b):
    out = '"'
    for i, c in enumerate(b):
        if c == 0x22: out += '\\"'
        elif c == 0x5c: out += '\\\\'
        elif c == 0x0a: out += '\\n'
        elif 0x20 <= c < 0x7f: out += chr(c)
        else: out += '\\%03o' % c
    return out + '"s'
def u8(s): return esc(s.encode('utf-8'))
print("inline const std::vector<EncodedPage>& EncodedPages() {\n    using namespace std::string_literals;  // the UTF-16 pages hold NUL bytes\n    static const std::vector<EncodedPage> pages = {")
for (id, codec, name, decl, bom, url0, alt0, title0, alt1, ptitle) in rows:
    head = f'<!DOCTYPE html>\n<html><head>{decl}<title>{ptitle}</title></head>\n<body>\n<img src="picture.bmp" usemap="#nav" width="200" height="160" alt="{ptitle}">\n<map name="nav">\n  '
    tag0 = f'<area shape="rect" coords="10,20,110,80" href="{url0}" alt="{alt0}" title="{title0}">'
    rest = f'\n  <area shape="circle" coords="150,110,25" href="b.htm" alt="{alt1}">\n</map>\n<p>{ptitle} {title0}</p>\n</body></html>\n'
    enc = lambda s: s.encode(codec)
    page = bom + enc(head) + enc(tag0) + enc(rest)
    if id == "fallback1252":
        try:
            page.decode('utf-8')
            raise SystemExit("the fallback page is valid UTF-8")
        except UnicodeDecodeError:
            pass
    begin = len(bom + enc(head)); end = begin + len(enc(tag0))
    # the alt text written for "x😀": a reference where the encoding has no such character
    try:
        newalt = enc('alt="x😀"')
    except UnicodeEncodeError:
        newalt = enc('alt="x&#128512;"')
    print(f'        {{"{id}", "{name}",\n         {esc(page)},\n         {u8(url0)}, {u8(alt0)}, {u8(title0)}, {u8(alt1)}, {u8(ptitle)}, {begin}, {end},\n         {esc(newalt)}}},')
print("    };\n    return pages;\n}")
