# The engine's core English-Japanese lexicon.  tools/gen_lexicon.py turns it
# into data/lexicon/core.txt; the build compiles that into the system
# dictionary e2j uses by default.  Format: doc/core-lexicon.md.
#
#   CATEGORY HEADWORD COOKED [JPOS] [key=value ...]
#
# "_" in a headword or a form stands for a space.

# ---- Punctuation and the preparser's pseudo-words --------------------------------
PERIOD     .                 {。}
INTERROG   ?                 {？}
EXCLAM     !                 {！}
COMMA      ,                 {、}
COLON      :                 {：}
SEMICOLON  ;                 {；}
LPAREN     (                 {（}
RPAREN     )                 {）}
LPAREN     [                 {［}
RPAREN     ]                 {］}
LPAREN     {                 {｛}
RPAREN     }                 {｝}
DASH       -                 {－}
CONJ       &                 {＆}          CONJ
PERIOD     zxjPRDor0         {。}
EXCLAM     zxjEXMRKor0       {！}
EXCLAM     zxjEXMRKorPRD     {！}
INTERROG   zxjQMARKor0       {？}
INTERROG   zxjQMARKorPRD     {？}
OPENQ      zxjOPENQ          {「}
CLOSEQ     zxjCLOSEQ         {」}
DASH       zxjDASH           {―}
DASH       zxqHYPHEN         {－}
DASH       zxjDOTDOT         {…}
# The two stops that open a directive or a link target of reStructuredText.
RSTMARK    zxjDOTDOT         {…}          N    f0=SSSC1102110M000
COLON      zxjCOLON_NOSPACE  {：}
5SKIP      zxjCR             {}
5SKIP      zxjTAB            {}
5SKIP      zxjBULLET         {・}
MATHSYMBOL zxjMINUS          {－}
MATHSYMBOL zxjPLUS           {＋}

# Clock suffixes the preparser splits off a number ("7pm"); lookups ignore
# ASCII case, so "AM" finds "am".
TIMEadv    am                {午前}        N
TIMEadv    a.m               {午前}        N
TIMEadv    pm                {午後}        N
TIMEadv    p.m               {午後}        N
# Inside a sentence the abbreviation keeps its last period ("at 9 a.m. and").
TIMEadv    a.m.              {午前}        N
TIMEadv    p.m.              {午後}        N

# ---- Determiners and pronouns ------------------------------------------------------
# Determiner sets: number, person, definite, case (N nominative, A
# accusative, B both), wh.
ART    the     {}            DET  f0=M31B0
POSS   's      {の}          OTHER
ART    a       {}            DET  f0=S30B0
ART    an      {}            DET  f0=S30B0
ART    some    {いくつかの}  DET  f0=M30B0
PRN    some         {いくつか}      N    f0=P31B0
ART    every   {全ての}      DET  f0=S31B0
# "every ten minutes", "every few days": how often, ごとに after the span.
EVERYfew every  {ごとに}      OTHER
ART    my      {私の}        DET  f0=M11B0
ART    your    {あなたの}    DET  f0=M21B0
ART    his     {彼の}        DET  f0=M31B0
# "his" standing alone ("The pen is his.") is his thing; before a noun the
# determiner reading wins.
PRN    his     {彼のもの}      N    f0=S31B0
ART    her     {彼女の}      DET  f0=M31B0
PRN    her     {彼女}        N    f0=S31A0  sem=human,acquaintance
ART    its     {その}        DET  f0=M31B0
ART    our     {私達の}      DET  f0=M11B0
ART    their   {彼らの}      DET  f0=M31B0
THIS   this    {この}        DET  f0=S31B0
PRN    this    {これ}        N    f0=S31B0
# "that" and "those" point back at what the text has named: その, それ
# ("that file" そのファイル), never あの, a thing far from both speakers.
THIS   that    {その}        DET  f0=S31B0
PRN    that    {それ}        N    f0=S31B0
# "that" opens a relative clause only: it asks no question.
WHAT   that    {}            N    f0=M31B0
CONJthat  that     {ということ}  CONJ
THIS   these   {これらの}    DET  f0=P31B0
PRN    these   {これら}      N    f0=P31B0
THIS   those   {それらの}    DET  f0=P31B0
PRN    those   {それら}      N    f0=P31B0
PRN    I       {私}          N    f0=S11N0  sem=human
PRN    me      {私}          N    f0=S11A0  sem=human
PRN    you     {あなた}      N    f0=M21B0  sem=human,acquaintance
PRN    he      {彼}          N    f0=S31N0  sem=human
PRN    him     {彼}          N    f0=S31A0  sem=human,acquaintance
PRN    she     {彼女}        N    f0=S31N0  sem=human
PRN    it      {それ}        N    f0=S31B0
PRN    we      {私達}        N    f0=P11N0  sem=human
PRN    us      {私達}        N    f0=P11A0  sem=human
PRN    they    {彼ら}        N    f0=P31N0
PRN    them    {彼ら}        N    f0=P31A0
WHAT   what    {何}          N    f0=M31B1
WHAT   who     {誰}          N    f0=M31B1
WHAT   which   {どれ}        N    f0=M31B1
# "Whose bag is this?", "Whose is it?": whose the thing is, 誰の before the
# noun or alone (誰のかばん, 誰のですか).
WHAT   whose   {誰の}        N    f0=M31B1
WHAT   whom    {誰}          N    f0=M31A1
# Question adverbs; "where" with a verb of being or going is どこに (analysis rules).
WHQADV where   {どこで}      ADV
# "where" opening a relative clause after a noun ("systems where it is
# installed"): the noun is the place, and "where" has no word of its own.
RCOMP4where  where  {}  OTHER
# "where the protocol is extensible", "where possible": the places or the
# cases a clause holds in, the clause before ところでは (grammar: SUBCL).
CONJwhere  where  {ところでは}  CONJ
WHQADV when    {いつ}        ADV
CONJwhen  when     {とき}        CONJ
WHQADV why     {なぜ}        ADV
WHQADV how     {どうやって}  ADV

# ---- Auxiliaries and negation ----------------------------------------------------------
# Verb sets: form (B base, P present, S third person, D past, N participle,
# G -ing), tense, transitive, passive, subject number and person,
# progressive, perfect, negated, modal, that, to-infinitive, -ing, particle,
# phrasal, then what the grammar sets.  "don't" reaches the parser as "don"
# and "'t", "I'm" as "I" and "'m": the contracted forms are forms of their
# own.  "was" fits "I" as well as "he".
BE       be    {}dear-  OTHER  f0=B1I0__0000000_0_________  forms=am:P1I0P10000000_0_________,is:S1I0S30000000_0_________,are:P1I0__0000000_0_________,was:D2I0M_0000000_0_________,were:D2I0__0000000_0_________,been:N0I0__0100000_0_________,being:G0I0__0000000_0_________,'m:P1I0P10000000_0_________,'s:S1I0S30000000_0_________,'re:P1I0__0000000_0_________,isn:S1I0S30000000_0_________,aren:P1I0__0000000_0_________,wasn:D2I0M_0000000_0_________,weren:D2I0__0000000_0_________
# "There used to be a park here", "He used to be a teacher": be in the past,
# with 以前 before its clause (analysis rules: used-to-be).
BE       used_to_be  {}dear-  OTHER  f0=D2I0__0000000_0_________  idiom=5
AUX      do    {}       OTHER  f0=B1I0__0000000_0_________  forms=does:S1I0S30000000_0_________,did:D2I0__0000000_0_________,don:B1I0__0000000_0_________,doesn:S1I0S30000000_0_________,didn:D2I0__0000000_0_________
VT01  do          {}su-         Vsu   third=does past=did pastpart=done
AUX      have  {}       OTHER  f0=B1I0__0100000_0_________  forms=has:S1I0S30100000_0_________,had:D2I0__0100000_0_________,'ve:B1I0__0100000_0_________,'s:S1I0S30100000_0_________,haven:B1I0__0100000_0_________,hasn:S1I0S30100000_0_________,hadn:D2I0__0100000_0_________
# Owning is a state in Japanese: 持っている, 持っていた.  "had the car washed"
# is what one had done (done).
VT01  have        {持ってい}-   VV    third=has past=had pastpart=had takes=to,done
# What one has of a question, of time or of a lesson is there (質問がある,
# 時間がある, 授業がある), a fever too (熱がある); an ache is felt
# (頭痛がする), a party or a meeting held (パーティーをする), a meal eaten and a
# drink drunk.
VT01  have        {あ}r-        VCr   third=has past=had pastpart=had obj=concern,time,lesson,illness transplant=NP:+Acc<が> p=-10
VT01  have        {}su-         Vsu   third=has past=had pastpart=had obj=ache transplant=NP:+Acc<が> p=-10
VT01  have        {}su-         Vsu   third=has past=had pastpart=had obj=event p=-10
VT01  have        {食べ}-       VV    third=has past=had pastpart=had obj=food p=-10
VT01  have        {飲}m-        VCm   third=has past=had pastpart=had obj=drink p=-10
# A dream one has is seen (夢を見る).
VT01  have        {見}-         VV    third=has past=had pastpart=had obj=dream p=-10
# The people and animals one has are there (兄弟が二人いる, 犬がいる).
VT01  have        {い}-         VV    third=has past=had pastpart=had obj=animate transplant=NP:+Acc<が> p=-10
AUXWILL  will  {}       AuxWill  f0=B1I0__0001000_0_________  forms=would:D2I0__0001000_0_________,'ll:B1I0__0001000_0_________,won:B1I0__0001000_0_________,wouldn:D2I0__0001000_0_________
AUXCAN   can   {}       OTHER  f0=B1I0__0001000_0_________  forms=could:D2I0__0001000_0_________,couldn:D2I0__0001000_0_________
AUXMUST  must  {}       OTHER  f0=B1I0__0001000_0_________  forms=mustn:B1I0__0001000_0_________
AUXMUST  should  {}     OTHER  f0=B1I0__0001000_0_________  forms=shouldn:B1I0__0001000_0_________
# "shall" of licences lays down what holds; "need not" leaves a thing
# undone (analysis rules: ものとする, なくてもいい).
AUXMUST  shall  {}      OTHER  f0=B1I0__0001000_0_________
AUXMUST  need_not  {}   OTHER  f0=B1I0__0001000_0_________  idiom=5
AUXMAY   may   {}       OTHER  f0=B1I0__0001000_0_________  forms=might:B1I0__0001000_0_________
MONTH  May        {５月}  N  f0=SSSC1102110M000
HADBETTER  had_better  {}  OTHER  f0=B1I0__0001000_0_________
Not      not   {}       OTHER
Not      't    {}       OTHER
TO       to    {}       OTHER
PREP  to           {に}
PREPADV  to     {以下に}          OTHER  f1=00000__________
TO       in_order_to    {}       OTHER
GOINGTO  going_to  {}   OTHER  f0=G0I0__0000000_0_________

# ---- Conjunctions and other function words ----------------------------------------------
CONJ      and      {と}          CONJ
CONJ      or       {または}      CONJ
CONJ      but      {しかし}      CONJ
# "not only X but also Y": Y as well as X (XだけでなくY, the analysis rules);
# "not only" says nothing of its own before it, "but also" alone is しかしまた.
CONJ      but_also     {しかしまた}  CONJ  idiom=5
ADV       not_only     {}            ADV   idiom=5
# "(e.g. make)", "(i.e. the owner)": a remark's example or restatement; no
# sentence ends after them.
CONJ      e.g.     {例えば}      CONJ  cannotend
# "Send them to the bug tracker, e.g.": "e.g." ending the clause, the
# example on the lines after it (grammar: EGTAIL).
EGMARK  e.g.  {例えば}  OTHER  cannotend
CONJ      i.e.     {すなわち}    CONJ  cannotend
# Abbreviations whose period is their own: a headword with a period is in
# the lists of words that use up a period, and "cannotend" keeps the
# sentence going after it unless a common capitalised word follows ("I saw
# Dr. Smith today.", "It weighs approx. ten kilos.").  Units end sentences
# as any word does ("It is 6 ft. Mine is 5 ft."), so they have no flag.
# Titles before a name, which they follow in Japanese (grammar: NBAR ->
# TITLE2Human N): "Mr. Smith" Smith さん, "Dr. Sato" 佐藤博士.
TITLE2Human  Mr.      {さん}        N     cannotend
TITLE2Human  Mrs.     {夫人}        N     cannotend
TITLE2Human  Ms.      {さん}        N     cannotend
TITLE2Human  Dr.      {博士}        N     cannotend
TITLE2Human  Prof.    {教授}        N     cannotend
N         St.      {聖}          N     cannotend
N         Jr.      {ジュニア}    N     cannotend
N         Sr.      {シニア}      N     cannotend
N         Rev.     {牧師}        N     cannotend
N         Gen.     {将軍}        N     cannotend
N         Capt.    {大尉}        N     cannotend
N         Lt.      {中尉}        N     cannotend
N         Sgt.     {軍曹}        N     cannotend
# Latin abbreviations, numbers and comparisons:
N         etc.     {など}        N     cannotend
CONJ      viz.     {すなわち}    CONJ  cannotend
CONJ      cf.      {参照}        CONJ  cannotend
CONJ      vs.      {対}          CONJ  cannotend
ADV       approx.  {約}          ADV   cannotend
N         No.      {番号}        N     cannotend
# Months, as their short forms without the period read:
MONTH     Jan.     {１月}        N     cannotend  f0=SSSC1102110M000
MONTH     Feb.     {２月}        N     cannotend  f0=SSSC1102110M000
MONTH     Mar.     {３月}        N     cannotend  f0=SSSC1102110M000
MONTH     Apr.     {４月}        N     cannotend  f0=SSSC1102110M000
MONTH     Aug.     {８月}        N     cannotend  f0=SSSC1102110M000
MONTH     Sept.    {９月}        N     cannotend  f0=SSSC1102110M000
MONTH     Oct.     {１０月}      N     cannotend  f0=SSSC1102110M000
MONTH     Nov.     {１１月}      N     cannotend  f0=SSSC1102110M000
MONTH     Dec.     {１２月}      N     cannotend  f0=SSSC1102110M000
# Units:
N         ft.      {フィート}    N
N         lb.      {ポンド}      N
N         oz.      {オンス}      N
N         hrs.     {時間}        N
SCONJ     because  {ので}        CONJ
IF        if       {もし}        CONJ
CONJbefore before  {前に}        CONJ
PREP  before       {の前に}  OTHER  time
CONJafter after    {後で}        CONJ
PREP  after        {の後で}  OTHER  time
CONJso    so       {だから}      CONJ
# Subordinating conjunctions read by the clause rules: the clause goes
# first, its conjunction after it.  "once" and "provided that" set a
# condition as "if" does (たら); "then" after such a clause has no word of
# its own, and elsewhere reads as それから.
SCONJ     although {けれども}    CONJ
SCONJ     though   {けれども}    CONJ
ADV       though   {でも}        ADV
SCONJ     since    {ので}        CONJ
PREP  since        {から}  OTHER  time
SCONJ     unless   {場合を除いて} CONJ
SCONJ     while    {間に}        CONJ
N         while    {間}          N
SCONJ     so_that  {ように}      CONJ
IF        once     {もし}        CONJ
ADV       once     {一度}        ADV
N         once     {一度}        N
IF        provided_that {もし}   CONJ
THEN      then     {}            OTHER
ADV       then     {それから}    ADV
CONJWHETHER whether {かどうか}  CONJ
# "whether or not the file exists", "whether the file exists or not": the
# "or not" says again what かどうか says and has no word of its own.
CONJWHETHER whether_or_not {かどうか}  CONJ  idiom=5
ADV       or_not   {}            ADV   idiom=5
THAN      than     {より}        OTHER
YES       yes      {はい}        OTHER
HELLO     hello    {こんにちは}  OTHER
PLEASE    please   {どうぞ}      OTHER
LetUs     let      {}            OTHER
VT02   let         {可能に}su-   Vsu   past=let ing=letting takes=to

# ---- Prepositions -------------------------------------------------------------------------
# Each names itself as a particle, so that readings needing it stay where it
# stands.  `time`: a preposition of time, which also takes a time said by an
# adverb ("from next month" 来月から, grammar: TIMEPP).
PREP  in           {で}
PREPADV  in     {以下に}          OTHER  f1=00000__________
PREP  on           {の上で}
# "You can meet the developers on" and the channel on the next line: "on"
# ending a sentence points to what follows (以下で).
PREPADV  on     {以下で}          OTHER  f1=00000__________
PREP  at           {で}
PREPADV  at     {以下で}          OTHER  f1=00000__________
PREP  from         {から}  OTHER  time
PREPADV  from   {以下から}        OTHER  f1=00000__________
PREP  with         {と}
PREPADV  with   {以下で}          OTHER  f1=00000__________
# "with no arguments", "a file with no name": "with" before "no" is the
# thing's absence, なしで on the doing and なしの on a noun (引数なしで実行
# する, 名前なしのファイル); read as "with" and a negated noun, the verb of
# the clause took the negation and the noun became what is had.
PREP  with_no      {なしで}  idiom=5
PREP  for          {のために}
PREPADV  for    {以下のために}    OTHER  f1=00000__________
PREP  of           {の}
# "of" after a gerund with "the", before what it acts on (grammar: OFGER).
OFGER  of           {を}               OTHER
PREP  about        {について}
# "about fifty years ago": about before a number is 約 (grammar: NUMBER ->
# NUMBERapprox NUMBER).
NUMBERapprox  about  {約}  OTHER
PREPADV  about  {以下について}    OTHER  f1=00000__________
PREP  by           {によって}  OTHER  time
PREPADV  by     {以下によって}    OTHER  f1=00000__________
PREP  into         {の中へ}
PREP  under        {の下で}
PREP  near         {の近くで}
PREP  over         {の上に}
PREP  through      {を通って}
PREP  during       {の間}  OTHER  time
PREP  without      {なしで}
PREP  behind       {の後ろで}
PREP  between      {の間で}
PREP  around       {の周りで}
PREP  until        {まで}  OTHER  time
SCONJ  until                {まで}            CONJ
# "no later than Friday": by then at the latest (金曜日までに).
PREP  no_later_than  {までに}  idiom=5  time
# Preferred always: over its span it is kept alone.
PREP  in_front_of  {の前で}  idiom=5
# "next to the park" is beside it (の隣で, に where something is), "across
# the street from" and "across from" opposite it (の向かいで).
PREP  next_to                 {の隣で}    idiom=5
PREP  across_from             {の向かいで}  idiom=5
PREP  across_the_street_from  {の向かいで}  idiom=5

# ---- Verbs ----------------------------------------------------------------------------------
# VT01 transitive, VI01 intransitive.  Every form is stored: irregular ones
# as given, the others spelt by rule.  needs=P: the reading stands only where the
# preposition P does.  transplant: the particle the object takes.
# subj=, obj=: what the subject and the object must be; pp=P:ATOM: a
# phrase of preposition P the verb takes well.
VI01  go          {行}k-        VCik  third=goes past=went pastpart=gone
VT01  go          {行}k-        VCik  third=goes past=went pastpart=gone needs=to transplant=NP:+ni
# Written with its capital mid-sentence, or before a noun it names the kind
# of ("Go library", "written in Go"), Go is the programming language.
N     Go          {Go}          N     proper  sem=mental_object
VI01  come        {来}-         Vku   past=came pastpart=come ing=coming
VI01  come_in     {入}r-        VCr   third=comes_in past=came_in pastpart=come_in ing=coming_in
VT01  see         {見}-         VV    past=saw pastpart=seen ing=seeing
VT01  eat         {食べ}-       VV    past=ate pastpart=eaten subj=animate obj=food pp=with:instrument
VT01  take        {取}r-        VCr   past=took pastpart=taken
# What a thing takes of time is how long it lasts, without を: "It takes two
# hours." 二時間かかる.
VT01  take        {かか}r-      VCr   past=took pastpart=taken obj=time transplant=NP:+<> p=-20
# "It took us two hours": the one whose time it is, then how long.
VT02  take        {かか}r-      VCr   past=took pastpart=taken obj=time p=-20
# Medicine and drinks are taken by mouth: "take the medicine" 薬を飲む.
VT01  take        {飲}m-        VCm   past=took pastpart=taken obj=drink p=-20
# A bus or a train one takes is ridden (バスに乗る), a photo taken (写真を撮る),
# a walk or a nap done (散歩をする), a lesson or a test received (試験を受ける).
VT01  take        {乗}r-        VCr   past=took pastpart=taken obj=vehicle transplant=NP:+ni p=-10
VT01  take        {撮}r-        VCr   past=took pastpart=taken obj=image p=-10
VT01  take        {}su-         Vsu   past=took pastpart=taken obj=deed p=-10
VT01  take        {受け}-       VV    past=took pastpart=taken obj=lesson p=-10
VT01  make        {作}r-        VCr   past=made pastpart=made
# A mistake, a reservation or a decision one makes is done (間違いをする).
VT01  make        {}su-         Vsu   past=made pastpart=made obj=deed p=-10
# "run make": the build tool, kept as written.
N      make        {make}        N
VT02   make         {}su-           Vsu  past=made pastpart=made takes=complement
VT01   make     {}su-       Vsu   past=made pastpart=made takes=complement p=-5
VT01  say         {言}w-        VCw   past=said pastpart=said takes=that
VT01  get         {得}-         VV    past=got pastpart=got ing=getting takes=done
# A letter or a message one gets is received (手紙を受け取る), a present
# given to one (プレゼントをもらう).
VT01  get         {受け取}r-    VCr   past=got pastpart=got ing=getting obj=communication p=-10
VT01  get         {もら}w-      VCw   past=got pastpart=got ing=getting obj=gift p=-10
VT01  give        {与え}-       VV    past=gave pastpart=given pp=to:human
# A VT02 reading takes two objects, the one the thing goes to first:
# "gave Mary the book" 本をメアリーに与えた.
VT02  give        {与え}-       VV    past=gave pastpart=given
# An event one gives is one held or made (発表をする, パーティーをする), as
# "have" an event is.
VT01  give        {}su-         Vsu   past=gave pastpart=given obj=event p=-10
# So is one given to an audience or a board (客に発表をする).
VT01  give        {}su-         Vsu   past=gave pastpart=given obj=event pp=to:human,organization p=-10
# "lent me the book", "the book you lent me": the one lent to first, as
# with "give" (あなたが私に貸した本, was 私、これは…貸した).
VT01  lend        {貸}s-        VCs   past=lent pastpart=lent
VT02  lend        {貸}s-        VCs   past=lent pastpart=lent
VT01  check       {調べ}-       VV
N  check   {確認}      N
VT01  note        {注意}su-     Vsu   transplant=NP:+ni
N     note        {注記}        N
VT01  make_sure   {確認}su-     Vsu   third=makes_sure past=made_sure pastpart=made_sure ing=making_sure idiom=5 takes=that
VT01  ensure      {確認}su-     Vsu   takes=that
VT01  know        {知}r-        VCr   past=knew pastpart=known takes=that
VI01  know        {知}r-        VCr   past=knew pastpart=known
# "I wonder whether he will come": one wonders by asking oneself (来るだろ
# うかと思う, analysis rules), never 戸惑う.
VT01  wonder      {思}w-        VCw   takes=that
VT01  think       {思}w-        VCw   past=thought pastpart=thought takes=that
VT01  find        {見つけ}-     VV    past=found pastpart=found
VT01   find     {思}w-      VCw   past=found pastpart=found takes=complement p=-5
VT01  tell        {話}s-        VCs   past=told pastpart=told
VT02  tell        {話}s-        VCs   past=told pastpart=told takes=that
# "told him to stay": what one tells someone to do is said (言う), the
# one told taking に (analysis rules: objinf-ni).
VT02  tell        {言}w-        VCw   past=told pastpart=told takes=to
VI01  become      {な}r-        VCr   past=became pastpart=become ing=becoming takes=complement
VT01  leave       {去}r-        VCr   past=left pastpart=left
# Without an object a verb of change is the intransitive one of its
# Japanese pair: "the class starts" 授業が始まる, "the door opens" ドアが開く.
VI01  leave       {出発}su-     Vsu   past=left pastpart=left
VT01  feel        {感じ}-       VV    past=felt pastpart=felt
VT01  bring       {持って来}-   Vku   past=brought pastpart=brought
# A person is brought along (友達を連れて来る), a thing brought (持って来る).
VT01  bring       {連れて来}-   Vku   past=brought pastpart=brought obj=human p=-10
VT01  begin       {始め}-       VV    past=began pastpart=begun ing=beginning takes=to,ing
VI01  begin       {始ま}r-      VCr   past=began pastpart=begun ing=beginning
VT01  keep        {保}t-        VCt   past=kept pastpart=kept
VT01   keep     {保}t-      VCt   past=kept pastpart=kept takes=complement p=-5
VT01  hold        {持}t-        VCt   past=held pastpart=held
# A meeting or a party is held by opening it (会議を開く; analysis rules:
# held-event for its passive).
VT01  hold        {開}k-        VCk   past=held pastpart=held obj=event p=-10
VT01  write       {書}k-        VCk   past=wrote pastpart=written subj=human obj=communication,document pp=with:instrument
VT02  write       {書}k-        VCk   past=wrote pastpart=written
VI01  stand       {立}t-        VCt   past=stood pastpart=stood
VT01  hear        {聞}k-        VCk   past=heard pastpart=heard
VI01  run         {走}r-        VCr   past=ran pastpart=run ing=running
VT01  run         {経営}su-     Vsu   past=ran pastpart=run ing=running obj=organization p=-20
VI01  run         {流れ}-       VV    past=ran pastpart=run ing=running p=-20
VT01  run         {実行}su-     Vsu   past=ran pastpart=run ing=running obj=product p=-10  domain=technical:1
VI01  run         {動作}su-     Vsu   past=ran pastpart=run ing=running p=-20  domain=technical:1
VT01  meet        {会}w-        VCw   past=met pastpart=met transplant=NP:+ni
# Needs and requirements are met by filling them (満たす: word senses).
VT01  meet        {満た}s-      VCs   past=met pastpart=met p=-20
VI01  sit         {座}r-        VCr   past=sat pastpart=sat ing=sitting
VI01  sing        {歌}w-        VCw   past=sang pastpart=sung
VT01  sing        {歌}w-        VCw   past=sang pastpart=sung
VI01  speak       {話}s-        VCs   past=spoke pastpart=spoken
VT01  speak       {話}s-        VCs   past=spoke pastpart=spoken
VT01  read        {読}m-        VCm   past=read pp=in:place
# The act of reading before a noun (読み取り); as compounds of their own,
# since a noun "read" would make "to read files" a phrase of "to".
N     read_access      {読み取りアクセス}  N  mass  idiom=5  domain=technical:3
N     read_permission  {読み取り許可}      N  plural=read_permissions  idiom=5  domain=technical:3
N     read_error       {読み取りエラー}    N  plural=read_errors  idiom=5  domain=technical:3
VT01  buy         {買}w-        VCw   past=bought pastpart=bought
VT01  sell        {売}r-        VCr   past=sold pastpart=sold
VT01  send        {送}r-        VCr   past=sent pastpart=sent
VT02  send        {送}r-        VCr   past=sent pastpart=sent
VT01  build       {ビルド}su-   Vsu   past=built pastpart=built
VT01  build       {建て}-       VV    past=built pastpart=built obj=building p=-10
VT01  build       {作}r-        VCr   past=built pastpart=built obj=figure p=-10
N  build   {ビルド}    N
VT01  lose        {失}w-        VCw   past=lost pastpart=lost
# A game or a match one loses is lost to (試合に負ける).
VT01  lose        {負け}-       VV    past=lost pastpart=lost obj=activity,event transplant=NP:+ni p=-10
# Losing or gaining weight is growing thinner or fatter (痩せる, 太る).
VI01  lose_weight {痩せ}-       VV    third=loses_weight past=lost_weight pastpart=lost_weight ing=losing_weight idiom=5
VI01  gain_weight {太}r-        VCr   third=gains_weight past=gained_weight pastpart=gained_weight ing=gaining_weight idiom=5
VT01  pay         {払}w-        VCw   past=paid pastpart=paid
# One pays a person or a firm the money they are owed: the one paid takes
# に (運転手に払う), the money or the bill を.
VT01  pay         {払}w-        VCw   past=paid pastpart=paid obj=human,organization p=-5 transplant=NP:+ni
# What a thing costs is an amount, without を: "The tickets cost 3,000 yen."
# 切符は３,０００円かかる.
VT01  cost        {かか}r-      VCr   past=cost pastpart=cost obj=money transplant=NP:+<>
# The money a thing takes, also after the noun it is for: "printing costs"
# 印刷費用, "the cost of the trip".
N     cost        {費用}        N
VT01  teach       {教え}-       VV    past=taught pastpart=taught
VT02  teach       {教え}-       VV    past=taught pastpart=taught takes=that
VT01  catch       {捕まえ}-     VV    past=caught pastpart=caught
# A bus one catches is ridden (バスに乗る), a cold caught (風邪をひく).
VT01  catch       {乗}r-        VCr   past=caught pastpart=caught obj=vehicle transplant=NP:+ni p=-10
VT01  catch       {ひ}k-        VCk   past=caught pastpart=caught obj=illness p=-10
VI01  fall        {落ち}-       VV    past=fell pastpart=fallen
VI01  rise        {上が}r-      VCr   past=rose pastpart=risen
VT01  grow        {育て}-       VV    past=grew pastpart=grown
VI01  grow        {成長}su-     Vsu   past=grew pastpart=grown
VI01  dance       {踊}r-        VCr
VT01  found       {設立}su-     Vsu   p=-20
VI01  fly         {飛}b-        VCb   past=flew pastpart=flown
VT01  drive       {運転}su-     Vsu   past=drove pastpart=driven
VT01  drink       {飲}m-        VCm   past=drank pastpart=drunk subj=animate obj=drink pp=with:instrument
N  drink   {飲み物}    N
VI01  sleep       {眠}r-        VCr   past=slept pastpart=slept
VI01  swim        {泳}g-        VCg   past=swam pastpart=swum ing=swimming
# A game or a match one wins is won over (試合に勝つ).
VT01  win         {勝}t-        VCt   past=won pastpart=won ing=winning transplant=NP:+ni
VT01  understand  {理解}su-     Vsu   past=understood pastpart=understood
# "Thank you for your understanding.": the noun (理解), which the verb's
# -ing form would hide.
N     understanding  {理解}     N     mass
VT01  forget      {忘れ}-       VV    past=forgot pastpart=forgotten ing=forgetting takes=to,ing
VT01  show        {見せ}-       VV    past=showed pastpart=shown
VT02  show        {見せ}-       VV    past=showed pastpart=shown takes=that
VT01  show        {表示}su-     Vsu   past=showed pastpart=shown p=-20  domain=technical:1
# "We watched the show": what is put on for people to watch (ショー).
N     show        {ショー}      N
VI01  walk        {歩}k-        VCk
N     walk        {散歩}        N  sem=deed
VI01  talk        {話}s-        VCs
N  talk    {話}        N
VI01  work        {働}k-        VCk
VI01  work         {動作}su-       Vsu  p=-20  domain=technical:1
N  work         {仕事}          N  mass  sem=activity
# "other kinds of works", "works whose purpose is instruction": a work of
# authorship, countable, beside the work one does (仕事, mass, first).
N      work             {著作物}            N  p=-20
# Living somewhere is a state: 住んでいる.
VI01  live        {住んでい}-   VV    pp=in:place
# Staying somewhere is being there; "it" of the weather has no Japanese
# (analysis rules).
VI01  stay        {い}-         VV
# A night at a hotel is a stay there (泊まる: word senses).
VI01  stay        {泊ま}r-      VCr   p=-20
VI01  rain        {雨が降}r-    VCr
N  rain         {雨}            N  mass  sem=liquid
VI01  play        {遊}b-        VCb
VT01  play        {弾}k-        VCk   obj=instrument
VT01  play        {吹}k-        VCk   obj=wind_instrument p=-10
VT01  play        {叩}k-        VCk   obj=percussion p=-10
# Games and sports are done: テニスをする.
VT01  play        {}su-         Vsu   obj=activity
# A file, a song or a video is played back (再生する: word senses).
VT01  play        {再生}su-     Vsu   p=-20  domain=technical:1
VT01  like        {好}m-        VCm   takes=to,ing
PREP   like             {のように}
VT01  love        {愛}su-       Vsu
N  love         {愛}            N  mass  sem=emotion
VT01  want        {欲しが}r-    VCr   takes=to
VT02   want        {望}m-        VCm   takes=to
VT01  need        {必要と}su-   Vsu   takes=to
N  need    {必要}      N
VT01  use         {使}w-        VCw
N  use     {使用}      N  mass
# "many uses": the countable sense beside the mass one.
N      use          {用途}          N    p=-10
VT01  help        {助け}-       VV
N  help    {助け}      N  mass
VT02   help        {助け}-       VV    takes=to
VT01  open        {開け}-       VV
VI01  open        {開}k-        VCk
ADJ   open        {開いてい}-   VV
VT01  close       {閉め}-       VV
VI01  close       {閉ま}r-      VCr
# A place close to another is near it (駅に近い).
ADJ   close       {近}-         ADJ   comparative=closer superlative=closest
VT01  start       {始め}-       VV    takes=to,ing
VI01  start       {始ま}r-      VCr
N  start   {開始}      N
# Stopping a doing is ceasing it (話すのをやめる; analysis rule gerund-stop).
VT01  stop        {止め}-       VV    past=stopped ing=stopping takes=ing
VI01  stop        {止ま}r-      VCr   past=stopped ing=stopping
# The next stop of a bus or a train (停留所).
N     stop        {停留所}      N     sem=place
VT01  call        {呼}b-        VCb
# "Please call me tomorrow": one telephones a person (私に電話する) where the
# call is a telephone's (tools/grammar/word_senses.gram).
VT01  call        {電話}su-     Vsu   p=-20  transplant=NP:+ni
# A telephone call (電話) beside a program's call of a function (呼び出し).
N  call    {電話}  N  sem=event,deed
N  call    {呼び出し}  N  p=-20  domain=technical:1
VT02   call          {呼}b-          VCb
VT01  ask         {尋ね}-       VV
VT02   ask         {頼}m-        VCm   takes=to
VT01  answer      {答え}-       VV    transplant=NP:+ni
N  answer       {答え}          N  sem=mental_object
VT01  watch       {見}-         VV
N  watch        {腕時計}        N  sem=instrument,accessory
VI01  look        {見}-         VV
VT01  look        {見}-         VV    needs=at transplant=NP:+wo
VI01   look     {見え}-     VV    takes=complement p=-5
VI01  wait        {待}t-        VCt
VT01  wait        {待}t-        VCt   needs=for transplant=NP:+wo
VI01  arrive      {着}k-        VCk
VI01  return      {戻}r-        VCr
# "Returns the value.", "will return the translation": a function gives
# back what it computes, 返す; "return" alone is still 戻る.
VT01      return      {返}s-  VCs
VT01  study       {勉強}su-     Vsu
N  study   {研究}      N
VT01  learn       {学}b-        VCb   takes=to
VT01  visit       {訪問}su-     Vsu
N  visit   {訪問}      N
VT01  cook        {料理}su-     Vsu
VT01  clean       {掃除}su-     Vsu
ADJ  clean        {きれい}-    NAna   comparative=cleaner superlative=cleanest
VT01  wash        {洗}w-        VCw
VT01  carry       {運}b-        VCb
VI01  move        {動}k-        VCk
# Moving to a new office, a new address or another page is going there
# (移る): tools/grammar/word_senses.gram.
VI01  move        {移}r-        VCr   p=-10
VT01   move           {移動}su-         Vsu
VT01  change      {変え}-       VV
VI01  change      {変わ}r-      VCr
N  change  {変更}      N
VI01  travel      {旅行}su-     Vsu
VI01  laugh       {笑}w-        VCw
VI01  cry         {泣}k-        VCk
VI01  die         {死}n-        VCn
VI01  happen      {起こ}r-      VCr
VI01  depend      {依}r-        VCr
VT01  depend      {頼}r-        VCr   needs=on transplant=NP:+ni
VT01  listen      {聞}k-        VCk   needs=to transplant=NP:+wo
VT01  believe     {信じ}-       VV    takes=that
VT01  bear        {耐え}-       VV    past=bore pastpart=born
# What one remembers one keeps in mind, a state (名前を覚えている); "remember
# to lock the door" is not forgetting to lock it (鍵をかけることを忘れない;
# analysis rule remember-to-do).
VT01  remember    {覚えてい}-   VV    takes=to,ing
VT01  try         {試}s-        VCs   takes=to
VT01  finish      {終え}-       VV    takes=ing
VI01  finish      {終わ}r-      VCr
VI01  end         {終わ}r-      VCr
N     end         {終わり}      N   # "by the end of next year": the core answers for every reading of its words
# "the end of next year", "the beginning of May": the end or start of a
# time, a time itself (grammar: TIMENP -> ART N2 PREP NP), 来年末, ５月初め.
N2    end         {の終わり}    N   f0=SSSC1101110M0__
VT01  enjoy       {楽し}m-      VCm   takes=ing
VT01  enter       {入}r-        VCr   transplant=NP:+ni
VT01  climb       {登}r-        VCr
VT01  push        {押}s-        VCs
VT01  break       {壊}s-        VCs   past=broke pastpart=broken
# Glass breaks (割る: word senses), a bone (折る).
VT01  break       {割}r-        VCr   past=broke pastpart=broken p=-10
VT01  break       {折}r-        VCr   past=broke pastpart=broken obj=body_part p=-10
# "take a break", "a ten-minute break": a rest.
N     break       {休憩}        N
VT01  pull        {引}k-        VCk

# ---- Adjectives -------------------------------------------------------------------------------
ADJ  good         {良}-        ADJ   comparative=better superlative=best
ADJ  bad          {悪}-        ADJ   comparative=worse superlative=worst
ADJ  many         {多}-        ADJ   comparative=more superlative=most
PRN    many         {多く}          N    f0=P31B0
ADJ  much         {多}-        ADJ   comparative=more superlative=most
# "much easier": ずっと before a comparison.
MUCHCMP  much       {ずっと}        ADV
PRN    much         {多く}          N    f0=S31B0
ADJ  little       {少な}-      ADJ   comparative=less superlative=least
ADJ  big          {大き}-      ADJ   comparative=bigger superlative=biggest
ADJ  small        {小さ}-      ADJ   comparative=smaller superlative=smallest
ADJ  large        {大き}-      ADJ   comparative=larger superlative=largest
ADJ  long         {長}-        ADJ   comparative=longer superlative=longest
ADJ  short        {短}-        ADJ   comparative=shorter superlative=shortest
ADJ  high         {高}-        ADJ   comparative=higher superlative=highest
ADJ  tall         {高}-        ADJ   comparative=taller superlative=tallest
ADJ  low          {低}-        ADJ   comparative=lower superlative=lowest
ADJ  new          {新し}-      ADJ   comparative=newer superlative=newest
ADJ  old          {古}-        ADJ   comparative=older superlative=oldest
ADJ  young        {若}-        ADJ   comparative=younger superlative=youngest
# The air and the day are hot or cold (暑い, 寒い), a thing one touches,
# drinks or eats is (熱い, 冷たい): tools/grammar/word_senses.gram.
ADJ  hot          {暑}-        ADJ   comparative=hotter superlative=hottest
ADJ  hot          {熱}-        ADJ   comparative=hotter superlative=hottest p=-10
ADJ  cold         {寒}-        ADJ   comparative=colder superlative=coldest
ADJ  cold         {冷た}-      ADJ   comparative=colder superlative=coldest p=-10
# "a cold" one catches or gets over: 風邪.
N    cold         {風邪}       N    p=-20  sem=illness
ADJ  warm         {暖か}-      ADJ   comparative=warmer superlative=warmest
ADJ  cool         {涼し}-      ADJ   comparative=cooler superlative=coolest
ADJ  fast         {速}-        ADJ   comparative=faster superlative=fastest
ADV  fast       {速く}      ADV
ADJ  nice         {良}-        ADJ   comparative=nicer superlative=nicest
# "latest" is the newest (最新の) far more often than the superlative of "late".
ADJ  latest       {最新}-      NAno
ADJ  slow         {遅}-        ADJ   comparative=slower superlative=slowest
ADJ  early        {早}-        ADJ   comparative=earlier superlative=earliest
ADV    early      {早く}       ADV
ADJ  late         {遅}-        ADJ   comparative=later
# "late" after a verb says when: 遅く.
ADV    late       {遅く}       ADV
ADJ  easy         {易し}-      ADJ   comparative=easier superlative=easiest
ADJ  difficult    {難し}-      ADJ
ADJ  sad          {悲し}-      ADJ   comparative=sadder superlative=saddest
ADJ  beautiful    {美し}-      ADJ
ADJ  pretty       {かわい}-    ADJ   comparative=prettier superlative=prettiest
ADV    pretty       {かなり}        ADV
ADJ  busy         {忙し}-      ADJ   comparative=busier superlative=busiest
# A busy street is crowded, a busy line engaged (word senses).
ADJ  busy         {混んでい}-  VV    comparative=busier superlative=busiest p=-20
ADJ  busy         {話し中}-    NAno  p=-20
ADJ  sick         {病気}-      NAno  comparative=sicker superlative=sickest
ADJ  ill          {病気}-      NAno
ADJ  interesting  {面白}-      ADJ
ADJ  fun          {楽し}-      ADJ
ADJ  strong       {強}-        ADJ   comparative=stronger superlative=strongest
# Strong coffee or tea is 濃い, weak 薄い (word senses).
ADJ  strong       {濃}-        ADJ   comparative=stronger superlative=strongest p=-20
ADJ  weak         {弱}-        ADJ   comparative=weaker superlative=weakest
ADJ  weak         {薄}-        ADJ   comparative=weaker superlative=weakest p=-20
ADJ  heavy        {重}-        ADJ   comparative=heavier superlative=heaviest
ADJ  light        {軽}-        ADJ   comparative=lighter superlative=lightest
# A lamp is a machine: it goes out (消える) and is switched on and off.
N      light      {電気}       N    sem=machine
# Light itself (光) where it is reflected, shines or travels; the word
# senses choose it (tools/grammar/word_senses.gram).
N      light      {光}         N    p=-20
ADJ    light      {軽}-        ADJ
ADJ  dark         {暗}-        ADJ   comparative=darker superlative=darkest
ADJ  bright       {明る}-      ADJ   comparative=brighter superlative=brightest
ADJ  red          {赤}-        ADJ  comparative=redder superlative=reddest
ADJ  blue         {青}-        ADJ  comparative=bluer superlative=bluest
ADJ  white        {白}-        ADJ
ADJ  black        {黒}-        ADJ
ADJ  dirty        {汚}-        ADJ   comparative=dirtier superlative=dirtiest
ADJ  cheap        {安}-        ADJ   comparative=cheaper superlative=cheapest
ADJ  expensive    {高}-        ADJ
ADJ  happy        {幸せ}-      NAna   comparative=happier superlative=happiest
ADJ  kind         {親切}-      NAna   comparative=kinder superlative=kindest
N      kind             {種類}              N
ADJ  quiet        {静か}-      NAna   comparative=quieter superlative=quietest
ADJ  free         {暇}-        NAna  comparative=freer superlative=freest
ADJ  free         {自由}-      NAna   p=-20  domain=technical:1
ADJ  free         {無料}-      NAno   p=-20
VT01 free         {解放}su-    Vsu
ADJ  important    {重要}-      NAna
ADJ  famous       {有名}-      NAna
ADJ  afraid       {怖}-        ADJ
ADJ  fond         {好き}-      NAna
# States Japanese says with a verb's ている, be giving way to it: "The shop
# is open." 開いている, "The door is closed." 閉まっている, "I am tired."
# 疲れている ("open" stands with its verb); p=20 puts the state over the
# passive of the same form, which stays where a doer is named ("was closed
# by the guard" 閉められた).  A setting is on or off as a state too: "is
# enabled" 有効だ, "is deprecated" 非推奨だ.
ADJ  closed       {閉まってい}-    VV    p=20
ADJ  broken       {壊れてい}-      VV    p=20
ADJ  tired        {疲れてい}-      VV    p=20
ADJ  nervous      {緊張してい}-    VV    p=20
ADJ  crowded      {混んでい}-      VV    p=20
ADJ  excited      {興奮してい}-    VV    p=20
ADJ  bored        {退屈してい}-    VV    p=20
ADJ  worried      {心配してい}-    VV    p=20
ADJ  hungry       {お腹がすいてい}-  VV    comparative=hungrier superlative=hungriest
ADJ  thirsty      {のどが渇いてい}-  VV    comparative=thirstier superlative=thirstiest
ADJ  angry        {怒ってい}-      VV    comparative=angrier superlative=angriest
ADJ  damaged      {破損してい}-    VV    p=20
ADJ  ready        {準備ができてい}-  VV  p=20
ADJ  connected    {接続されてい}-  VV    p=20
ADJ  enabled      {有効}-          NAna  p=20
ADJ  disabled     {無効}-          NAna  p=20
ADJ  deprecated   {非推奨}-        NAno  p=20
ADJ  unmerged     {マージされていな}-  ADJ  p=20
ADJ  undocumented {文書化されていな}-  ADJ  p=20
ADJ  green        {緑}-        NAno
ADJ  true         {本当}-      NAno  comparative=truer superlative=truest  value
ADJ  false        {偽}-        NAno  value
ADJ  same         {同じ}-      NAna

# ---- Adverbs ---------------------------------------------------------------------------------
ADV  very       {とても}    ADV  degree
ADV  quickly    {速く}      ADV
ADV  slowly     {ゆっくり}  ADV
ADV  well       {上手に}    ADV
ADV  always     {いつも}    ADV
ADV  often      {よく}      ADV
ADV  sometimes  {時々}      ADV
ADV  never      {決して}    ADV
ADV  already    {既に}      ADV
ADV  still      {まだ}      ADV
ADV  yet        {まだ}      ADV
ADV  ever       {今までに}  ADV
# "How many pages have you written so far?": up to now, これまでに.
ADV  so_far     {これまでに}  ADV  idiom=5
# "busier than ever": what is compared with is the time up to now (これまで
# より忙しい); "more than ever" これまで以上に.
ADV  than_ever       {これまでより}    ADV  idiom=5
ADV  more_than_ever  {これまで以上に}  ADV  idiom=5
ADV  now        {今}        ADV
ADV  there      {そこに}    ADV
# "there" of "there is": no Japanese of its own.
THERE  there  {}  OTHER
# "there" after be says where, as "here" does ("Is John there?").
HERE   there      {そこに}     ADV
# "here" only follows its verb (the grammar's HERE).
HERE here       {ここに}    ADV
ADV  home       {家に}      ADV
N  home         {家}            N  sem=place
ADV  again      {再び}      ADV
# "one more time", "once more", "once again": もう一度.
ADV  one_more_time  {もう一度}  ADV  idiom=5
ADV  once_more      {もう一度}  ADV  idiom=5
ADV  once_again     {もう一度}  ADV  idiom=5
ADV  soon       {すぐに}    ADV
ADV  also       {また}      ADV
# "You can use it for your programs, too.": after a comma at the clause's
# end, "too" says the whole clause also holds (analysis rules: また、).
ADV  too        {も}        ADV  sentence
ADV  only       {だけ}      ADV
# "(Windows only)", "(XP or later)": what a remark in parentheses limits a
# phrase to.
ADVONLY only       {のみ}      ADV
# "the only rights granted" 唯一の権利.
ADJ    only             {唯一}-             NAno
ONLYNP  only  {のみ}  N
ADVONLY or_later   {以降}      ADV  idiom=5
LATERLIM  or_later    {以降}  N  idiom=5
ADVONLY and_later  {以降}      ADV  idiom=5
LATERLIM  and_later   {以降}  N  idiom=5
ADVONLY or_newer   {以降}      ADV  idiom=5
LATERLIM  or_newer    {以降}  N  idiom=5
# "10 MB or 5% of the disk, whichever is greater": of the things just
# named, the one that is so, after them as a limit is (XかYのいずれか
# 大きい方).
LATERLIM  whichever_is_greater  {のいずれか大きい方}  N  idiom=5
LATERLIM  whichever_is_larger   {のいずれか大きい方}  N  idiom=5
LATERLIM  whichever_is_higher   {のいずれか大きい方}  N  idiom=5
LATERLIM  whichever_is_smaller  {のいずれか小さい方}  N  idiom=5
LATERLIM  whichever_is_less     {のいずれか小さい方}  N  idiom=5
LATERLIM  whichever_is_lower    {のいずれか小さい方}  N  idiom=5
LATERLIM  whichever_comes_first {のいずれか早い方}    N  idiom=5
LATERLIM  whichever_is_earlier  {のいずれか早い方}    N  idiom=5
LATERLIM  whichever_is_later    {のいずれか遅い方}    N  idiom=5
LATERLIM  whichever_is_longer   {のいずれか長い方}    N  idiom=5
LATERLIM  whichever_is_shorter  {のいずれか短い方}    N  idiom=5
ADVONLY or_higher  {以上}      ADV  idiom=5
LATERLIM  or_higher   {以上}  N  idiom=5
# "JDK 5.0+", "Python 3.8+": a plus after a version is that version on.
LATERLIM  +           {以降}  N
ADV  together   {一緒に}    ADV
ADV  really     {本当に}    ADV
ADV  today      {今日}      ADV
N  today        {今日}          N  sem=time
ADV  tomorrow   {明日}      ADV
N  tomorrow     {明日}          N  sem=time
ADV  yesterday  {昨日}      ADV
N  yesterday    {昨日}          N  sem=time

# ---- Existence, comparison, numbers and time ----------------------------------------
# "any" of a question or a negation: Japanese says nothing for it before a
# noun (the analysis rules empty it there), nor for "no", which makes its
# clause negative.
ART     any   {任意の}  DET  f0=M30B0
NEG-DET no    {}  DET  f0=M30B0
YES     no    {いいえ}  OTHER
NEG-DET-ALL none_of  {}  DET  f0=M30B0  idiom=5
# "many people" is many persons, not a headcount (人数).
N       many_people  {多くの人}  N  sem=human
# "a lot of", "lots of": たくさんの.
ART     a_lot_of  {たくさんの}  DET  f0=M30B0 idiom=5
ART     lots_of   {たくさんの}  DET  f0=M30B0 idiom=5
# "a large quantity of", "large amounts of": 大量の; "a large number of": 多数の.
ART     a_large_quantity_of  {大量の}  DET  f0=M30B0 idiom=5
ART     large_quantities_of  {大量の}  DET  f0=M30B0 idiom=5
ART     a_large_amount_of    {大量の}  DET  f0=M30B0 idiom=5
ART     large_amounts_of     {大量の}  DET  f0=M30B0 idiom=5
ART     a_large_number_of    {多数の}  DET  f0=M30B0 idiom=5
ART     large_numbers_of     {多数の}  DET  f0=M30B0 idiom=5
# "as": として ("as a teacher"); in "as tall as" the first has no Japanese
# and the analysis rules write the second, と同じくらい or, negated, ほど.
CONJas  as    {として}  OTHER
# "as" before a noun phrase says in what role: 管理者として.  The comparison
# "as tall as" keeps its own reading.
PREP   as              {として}
# "more" and "most" before an adjective: より and 一番 say it in Japanese.
# "that one", "this one": the thing pointed at.
PRN    this_one  {これ}  N  f0=S31B0 idiom=5
PRN    that_one  {あれ}  N  f0=S31B0 idiom=5
# Time: "o'clock" after the hour is 時; days of the week and months, the
# months written with digits as dates are (５月５日).  A day of the week in
# the plural is the day that comes round ("on Sundays" 日曜日に).
TIME   o'clock   {時}  N
# "half past seven", "a quarter to nine": the part of the hour comes before
# the hour in English and after it in Japanese (七時半, 九時十五分前).
TIME   half_past        {時半}        N  idiom=5
TIME   quarter_past     {時十五分}    N  idiom=5
TIME   a_quarter_past   {時十五分}    N  idiom=5
TIME   quarter_to       {時十五分前}  N  idiom=5
TIME   a_quarter_to     {時十五分前}  N  idiom=5
# "twelve years old": 十二歳.
AGE    years_old {歳}  N  idiom=5
AGE    year_old  {歳}  N  idiom=5
# A weekday's plural says the days it recurs on ("on Sundays" 日曜日に).
WEEKDAY Monday    {月曜日}  N  f0=SSSC1102110M000  forms=Mondays:PPPC1102110M000
WEEKDAY Tuesday   {火曜日}  N  f0=SSSC1102110M000  forms=Tuesdays:PPPC1102110M000
WEEKDAY Wednesday {水曜日}  N  f0=SSSC1102110M000  forms=Wednesdays:PPPC1102110M000
WEEKDAY Thursday  {木曜日}  N  f0=SSSC1102110M000  forms=Thursdays:PPPC1102110M000
WEEKDAY Friday    {金曜日}  N  f0=SSSC1102110M000  forms=Fridays:PPPC1102110M000
WEEKDAY Saturday  {土曜日}  N  f0=SSSC1102110M000  forms=Saturdays:PPPC1102110M000
WEEKDAY Sunday    {日曜日}  N  f0=SSSC1102110M000  forms=Sundays:PPPC1102110M000
MONTH  January    {１月}  N  f0=SSSC1102110M000
MONTH  February   {２月}  N  f0=SSSC1102110M000
MONTH  March      {３月}  N  f0=SSSC1102110M000
MONTH  April      {４月}  N  f0=SSSC1102110M000
MONTH  June       {６月}  N  f0=SSSC1102110M000
MONTH  July       {７月}  N  f0=SSSC1102110M000
MONTH  August     {８月}  N  f0=SSSC1102110M000
MONTH  September  {９月}  N  f0=SSSC1102110M000
MONTH  October    {１０月}  N  f0=SSSC1102110M000
MONTH  November   {１１月}  N  f0=SSSC1102110M000
MONTH  December   {１２月}  N  f0=SSSC1102110M000
# Holidays named by capitalised common words, which would otherwise be
# read as a name kept as written ("the New Year holidays" 新年の休暇).
N      New_Year         {正月}    N  idiom=5
N      New_Year's_Day   {元日}    N  idiom=5
N      New_Year's_Eve   {大晦日}  N  idiom=5
# Times that say when by themselves, like "yesterday": no particle.  A
# week, month or year named from now is also a time whose end or start is
# named ("the end of this year" 今年末): an adverb of time (grammar:
# TIMENP -> ART N2 PREP ADV).
ADV    every_day      {毎日}  ADV  idiom=5
ADV    one_day        {ある日}  ADV  idiom=5
ADV    every_morning  {毎朝}  ADV  idiom=5
ADV    every_week     {毎週}  ADV  idiom=5
ADV    every_year     {毎年}  ADV  idiom=5
ADV    every_month    {毎月}  ADV  idiom=5
ADV    every_evening  {毎晩}  ADV  idiom=5
ADV    every_night    {毎晩}  ADV  idiom=5
ADV    every_afternoon {毎日午後}  ADV  idiom=5
ADV    every_weekend  {毎週末}  ADV  idiom=5
ADV    every_hour     {毎時間}  ADV  idiom=5
ADV    every_spring   {毎年春}  ADV  idiom=5
ADV    every_summer   {毎年夏}  ADV  idiom=5
ADV    every_autumn   {毎年秋}  ADV  idiom=5
ADV    every_winter   {毎年冬}  ADV  idiom=5
ADV    every_Monday    {毎週月曜日}  ADV  idiom=5
ADV    every_Tuesday   {毎週火曜日}  ADV  idiom=5
ADV    every_Wednesday {毎週水曜日}  ADV  idiom=5
ADV    every_Thursday  {毎週木曜日}  ADV  idiom=5
ADV    every_Friday    {毎週金曜日}  ADV  idiom=5
ADV    every_Saturday  {毎週土曜日}  ADV  idiom=5
ADV    every_Sunday    {毎週日曜日}  ADV  idiom=5
ADV    this_morning   {今朝}  ADV  idiom=5  time
ADV    this_week      {今週}  ADV  idiom=5  time
ADV    this_year      {今年}  ADV  idiom=5  time
ADV    this_month     {今月}  ADV  idiom=5  time
ADV    tonight        {今夜}  ADV  time
ADV    last_night     {昨夜}  ADV  idiom=5  time
ADV    last_week      {先週}  ADV  idiom=5  time
ADV    last_month     {先月}  ADV  idiom=5  time
ADV    last_year      {去年}  ADV  idiom=5  time
# A season of last or next year is that year's and に (去年の春に); "ago"
# after a span of time is 前 (二日前, grammar: ADVP -> NP Ago), and "a year
# ago" 一年前.
ADV    last_spring    {去年の春に}  ADV  idiom=5
ADV    last_summer    {去年の夏に}  ADV  idiom=5
ADV    last_autumn    {去年の秋に}  ADV  idiom=5
ADV    last_winter    {去年の冬に}  ADV  idiom=5
ADV    next_spring    {来年の春に}  ADV  idiom=5
ADV    next_summer    {来年の夏に}  ADV  idiom=5
Ago    ago            {前}    OTHER
ADV    a_year_ago        {一年前}    ADV  idiom=5
ADV    a_month_ago       {一か月前}  ADV  idiom=5
ADV    a_week_ago        {一週間前}  ADV  idiom=5
ADV    a_few_days_ago    {数日前}    ADV  idiom=5
ADV    a_long_time_ago   {ずっと前}  ADV  idiom=5
ADV    long_ago          {昔}        ADV  idiom=5
ADV    next_week      {来週}  ADV  idiom=5  time
ADV    next_month     {来月}  ADV  idiom=5  time
ADV    next_year      {来年}  ADV  idiom=5  time
ADV    this_afternoon      {今日の午後}  ADV  idiom=5  time
ADV    by_the_end_of_the_day  {今日中に}  ADV  idiom=5
ADV    this_evening        {今晩}  ADV  idiom=5  time
ADV    yesterday_morning   {昨日の朝}  ADV  idiom=5
ADV    yesterday_afternoon {昨日の午後}  ADV  idiom=5
ADV    tomorrow_morning    {明日の朝}  ADV  idiom=5
ADV    tomorrow_afternoon  {明日の午後}  ADV  idiom=5
# Nouns a counter goes by (冊, 本, 枚).
N  pencil      {鉛筆}   N  sem=instrument,long_thing
N  umbrella    {傘}     N  sem=product,long_thing
N  notebook    {ノート} N  sem=document,bound_volume
N  magazine    {雑誌}   N  sem=document,bound_volume
N  dictionary  {辞書}   N  sem=document,bound_volume
N  photo       {写真}   N  sem=document,flat_thing,image
N  stamp       {切手}   N  sem=document,flat_thing
# "What time is it?" 何時ですか, "How old are you?" 何歳ですか.
WHAT   what_time  {何時}  N  f0=M31B1 idiom=5
# "What time does the bus leave?" asks when: 何時に, as "when" does.
WHQADV what_time  {何時に}  ADV  idiom=5
# "How often do you swim?" asks how often (どのくらいの頻度で泳ぎますか),
# "How long have you lived here?" how long (どのくらい), never "how" and
# an adverb of its own.
WHQADV how_often  {どのくらいの頻度で}  ADV  idiom=5
WHQADV how_long   {どのくらい}          ADV  idiom=5
WHAT   how_old    {何歳}  N  f0=M31B1 idiom=5
# "How about going to the movies?" suggests the doing, "What about you?"
# asks after the person or thing: は and どう (行くのはどうですか, あなたは
# どうですか; was 行くことについて、どうやって).
WHQADV2 how_about  {どう}  ADV  idiom=5
WHQADV2 what_about {どう}  ADV  idiom=5
# "How much is this bag?" asks a price (いくらですか), and "How much does it
# cost to send it?" how much it costs (送るのにいくらかかりますか).
WHAT   how_much   {いくら}  N  f0=M31B1 idiom=5
WHQADV how_much   {いくら}  ADV  idiom=5
# "how many" asks a number: 何 and the counter (何匹), else いくつ.
NUMBERhow how_many {何}  N  f0=PPPC1101110M000 idiom=5
# Numbers before a noun; the analysis rules add the counter its noun takes.
NUMBER one    {一}  N  f0=SSSC1101110M000
# "the posix one": the noun "one" spares repeating (grammar: NBAR).
ONEN  one  {もの}  N
NUMBER two    {二}  N  f0=PPPC1101110M000
NUMBER three  {三}  N  f0=PPPC1101110M000
NUMBER four   {四}  N  f0=PPPC1101110M000
NUMBER five   {五}  N  f0=PPPC1101110M000
NUMBER six    {六}  N  f0=PPPC1101110M000
NUMBER seven  {七}  N  f0=PPPC1101110M000
NUMBER eight  {八}  N  f0=PPPC1101110M000
NUMBER nine   {九}  N  f0=PPPC1101110M000
NUMBER ten    {十}  N  f0=PPPC1101110M000
NUMBER eleven    {十一}  N  f0=PPPC1101110M000
NUMBER twelve    {十二}  N  f0=PPPC1101110M000
NUMBER thirteen  {十三}  N  f0=PPPC1101110M000
NUMBER fourteen  {十四}  N  f0=PPPC1101110M000
NUMBER fifteen   {十五}  N  f0=PPPC1101110M000
NUMBER sixteen   {十六}  N  f0=PPPC1101110M000
NUMBER seventeen {十七}  N  f0=PPPC1101110M000
NUMBER eighteen  {十八}  N  f0=PPPC1101110M000
NUMBER nineteen  {十九}  N  f0=PPPC1101110M000
NUMBER twenty    {二十}  N  f0=PPPC1101110M000
NUMBER thirty    {三十}  N  f0=PPPC1101110M000
NUMBER forty     {四十}  N  f0=PPPC1101110M000
NUMBER fifty     {五十}  N  f0=PPPC1101110M000
NUMBER sixty     {六十}  N  f0=PPPC1101110M000
NUMBER seventy   {七十}  N  f0=PPPC1101110M000
NUMBER eighty    {八十}  N  f0=PPPC1101110M000
NUMBER ninety    {九十}  N  f0=PPPC1101110M000
# Units after a number in digits: the synthesis folds "1.5 million" into
# the Japanese units (１５０万); trillion keeps its own (３.５兆).  After
# number words they and "hundred" are the scales of one number spelt out
# (six hundred 六百, two thousand 二千, four million 四百万).
NUMBER          hundred   {百}    N  f0=PPPC1101110M000
NUMBER1000      thousand  {千}    N
NUMBER_MILLION  million   {百万}  N
NUMBER_BILLION  billion   {十億}  N
NUMBER_TRILLION trillion  {兆}    N
MORE   more   {}  OTHER
ADV    less   {それほど}  ADV  lesser
# "I went there twice" 二回; "twice as big as", "three times as expensive as":
# so many times the thing compared with (二倍, 三倍).
ADV    twice  {二回}  ADV
TIMES1 twice  {二倍}  OTHER
TIMES2 times  {倍}    OTHER
MOST   most   {一番}  OTHER

# ---- Nouns ---------------------------------------------------------------------------------
# Semantic atoms after sem=; mass: uncountable; proper: a name.  A mass noun
# whose countable sense means the same gives its plural (plural=foods); one
# whose countable sense is another word has a countable reading beside it
# (paper 紙, papers 書類).
N  man          {男}            N  plural=men  sem=human
N  woman        {女}            N  plural=women  sem=human
N  child        {子供}          N  plural=children  sem=human
# "The kids are playing" are children (子供), not young goats.
N  kid          {子供}          N  sem=human
N  person       {人}            N  plural=people  sem=human
N  boy          {少年}          N  sem=human
N  girl         {少女}          N  sem=human
N  friend       {友達}          N  sem=human,acquaintance
N  teacher      {先生}          N  sem=human,acquaintance
N  student      {学生}          N  sem=human
N  father       {父}            N  sem=human,acquaintance
N  mother       {母}            N  sem=human,acquaintance
N  brother      {兄弟}          N  sem=human,acquaintance
N  sister       {姉妹}          N  sem=human,acquaintance
N  son          {息子}          N  sem=human,acquaintance
N  daughter     {娘}            N  sem=human,acquaintance
N  husband      {夫}            N  sem=human,acquaintance
N  wife         {妻}            N  plural=wives  sem=human,acquaintance
N  parents      {両親}          N  mass  sem=human,acquaintance
N  aunt         {叔母}          N  sem=human,acquaintance
N  uncle        {叔父}          N  sem=human,acquaintance
N  cousin       {いとこ}        N  sem=human,acquaintance
# A brother or sister older or younger than oneself is a word of its own:
# "my little sister" 妹, "her big brother" 兄.
N  little_brother   {弟}        N  sem=human  idiom=5
N  little_sister    {妹}        N  sem=human  idiom=5
N  younger_brother  {弟}        N  sem=human  idiom=5
N  younger_sister   {妹}        N  sem=human  idiom=5
N  big_brother      {兄}        N  sem=human  idiom=5
N  big_sister       {姉}        N  sem=human  idiom=5
N  older_brother    {兄}        N  sem=human  idiom=5
N  older_sister     {姉}        N  sem=human  idiom=5
N  elder_brother    {兄}        N  sem=human  idiom=5
N  elder_sister     {姉}        N  sem=human  idiom=5
N  family       {家族}          N  sem=human,acquaintance
# A family of fonts, chips or processors is a line of them (ファミリー):
# word senses choose it by its neighbours.
N  family       {ファミリー}    N  p=-20  domain=technical:1
N  baby         {赤ちゃん}      N  sem=human
N  king         {王}            N  sem=human
N  queen        {女王}          N  sem=human
N  president    {大統領}        N  sem=human
N  worker       {労働者}        N  sem=human
N  driver       {運転手}        N  sem=human
N  driver       {ドライバ}      N  p=-20  domain=technical:1
N  farmer       {農夫}          N  sem=human
N  customer     {客}            N  sem=human
N  neighbor     {隣人}          N  sem=human,acquaintance
N  dog          {犬}            N  sem=animal
N  cat          {猫}            N  sem=animal
N  bird         {鳥}            N  sem=animal
N  fish         {魚}            N  sem=animal,food
N  horse        {馬}            N  sem=animal
N  cow          {牛}            N  sem=animal
N  mouse        {ネズミ}        N  plural=mice  sem=animal
N  house        {家}            N  sem=building
N  school       {学校}          N  sem=building,organization
N  city         {都市}          N  sem=place
N  town         {町}            N  sem=place
N  country      {国}            N  sem=place
N  room         {部屋}          N  sem=place
N  station      {駅}            N  sem=building
N  park         {公園}          N  sem=place
N  store        {店}            N  sem=building
# A store of keys and values, of packages or of passwords (the word senses
# choose it: tools/grammar/word_senses.gram).
N  store        {ストア}        N  p=-20
VT01  store         {保存}su-          Vsu
N  shop         {店}            N  sem=building
N  hospital     {病院}          N  sem=building
N  office       {事務所}        N  sem=building
# "office applications", "an office suite": the programs of the office (オフィス;
# word senses choose it).
N  office       {オフィス}      N  p=-20  sem=building
N  church       {教会}          N  sem=building
N  theater      {劇場}          N  sem=building
N  theatre      {劇場}          N  sem=building
N  movie_theater  {映画館}      N  sem=building
N  cinema       {映画館}        N  sem=building
N  museum       {博物館}        N  sem=building
N  gym          {体育館}        N  sem=building
N  classroom    {教室}          N  sem=place
N  schoolyard   {校庭}          N  sem=place
N  playground   {遊び場}        N  sem=place
N  stadium      {競技場}        N  sem=building
N  zoo          {動物園}        N  sem=place
N  supermarket  {スーパー}      N  sem=building
N  beach        {海辺}          N  sem=place
N  library      {図書館}        N  sem=building
N  library      {ライブラリ}    N  p=-20  domain=technical:1
N  street       {通り}          N  sem=place
N  road         {道}            N  sem=place
N  river        {川}            N  sem=place
N  mountain     {山}            N  sem=place
N  sea          {海}            N  sem=place
N  lake         {湖}            N  sem=place
N  garden       {庭}            N  sem=place
N  kitchen      {台所}          N  sem=place
# Places round a house where things are done (庭でサッカーをする, 車庫で
# 自転車を直す), not a thing of the object's.
N  yard         {庭}            N  sem=place
N  backyard     {裏庭}          N  sem=place
N  garage       {車庫}          N  sem=building
N  pool         {プール}        N  sem=place
N  village      {村}            N  sem=place
N  world        {世界}          N  sem=place
N  airport      {空港}          N  sem=building
N  restaurant   {レストラン}    N  sem=building
N  hotel        {ホテル}        N  sem=building
N  bank         {銀行}          N  sem=building,organization
N  bank         {土手}          N  sem=place p=-20
N  bank         {堤防}          N  sem=place p=-20
N  book         {本}            N  sem=document,bound_volume
# One books a room or a table (予約する; mail's sense, not EDICT's 記帳).
VT01  book         {予約}su-       Vsu
N  car          {車}            N  sem=vehicle
N  table        {テーブル}      N  sem=furniture
# A table in a text, below or above (表: word senses).
N  table        {表}            N  p=-20
N  chair        {椅子}          N  sem=furniture
N  door         {ドア}          N  sem=product
N  window       {窓}            N  sem=product
N  window       {ウィンドウ}    N  p=-20  domain=technical:1
N  bed          {ベッド}        N  sem=furniture
N  pen          {ペン}          N  sem=instrument,long_thing
N  telescope    {望遠鏡}        N  sem=instrument
N  paper        {紙}            N  mass  sem=product,flat_thing
N  paper        {書類}          N  p=-20  sem=document
N  letter       {手紙}          N  sem=document,communication
# The letters of a word (文字: word senses).
N  letter       {文字}          N  p=-20
N  phone        {電話}          N  sem=machine
N  computer     {コンピュータ}  N  sem=machine  domain=technical:2
N  bag          {かばん}        N  sem=container
N  box          {箱}            N  sem=container
N  cup          {カップ}        N  sem=container
N  bottle       {瓶}            N  sem=container,long_thing
N  key          {鍵}            N  sem=tool
N  key          {キー}          N  p=-20  domain=technical:1
N  clock        {時計}          N  sem=instrument
N  picture      {絵}            N  sem=product,flat_thing
# A picture one takes is a photo (写真を撮る: word senses).
N  picture      {写真}          N  sem=image,flat_thing p=-20
N  camera       {カメラ}        N  sem=machine
N  ticket       {切符}          N  sem=document,flat_thing
N  map          {地図}          N  sem=document,flat_thing
N  map          {マップ}        N  p=-20  domain=technical:1
VT01  map         {マップ}su-   Vsu   past=mapped ing=mapping
N  newspaper    {新聞}          N  sem=document
N  bus          {バス}          N  sem=vehicle
N  train        {電車}          N  sem=vehicle
VT01  train       {訓練}su-     Vsu
N  ship         {船}            N  sem=vehicle
# Goods are shipped (発送する); what a package ships is in it (同梱する).
VT01   ship           {発送}su-         Vsu  past=shipped ing=shipping
VT01   ship           {同梱}su-         Vsu  past=shipped ing=shipping  p=-20  domain=technical:1
N  plane        {飛行機}        N  sem=vehicle
N  shoe         {靴}            N  sem=legwear
N  hat          {帽子}          N  sem=headwear
N  shirt        {シャツ}        N  sem=clothing,flat_thing
N  dress        {ドレス}        N  sem=clothing
N  money        {お金}          N  mass  sem=money
N  gift         {贈り物}        N  sem=product,gift
N  toy          {おもちゃ}      N  sem=product
N  ball         {ボール}        N  sem=product
N  knife        {ナイフ}        N  plural=knives  sem=tool
N  food         {食べ物}        N  mass  plural=foods  sem=food
N  water        {水}            N  mass  sem=drink
N  rice         {米}            N  mass  sem=food
N  bread        {パン}          N  mass  sem=food
N  meat         {肉}            N  mass  plural=meats  sem=food
N  apple        {りんご}        N  sem=food
N  Apple        {アップル}      N  proper  sem=organization  # the company, written with its capital
N  egg          {卵}            N  sem=food
N  vegetable    {野菜}          N  sem=food
N  milk         {牛乳}          N  mass  sem=drink
N  tea          {お茶}          N  mass  plural=teas  sem=drink
N  coffee       {コーヒー}      N  mass  plural=coffees  sem=drink
N  chopstick    {箸}            N  sem=instrument
N  spoon        {スプーン}      N  sem=instrument
N  fork         {フォーク}      N  sem=instrument
VT01  fork         {フォーク}su-   Vsu
N  piano        {ピアノ}        N  sem=instrument
N  guitar       {ギター}        N  sem=instrument
N  bean         {豆}            N  sem=food
# Two senses the word-sense association tells apart (tools/grammar/word_senses.gram).
N  account      {口座}          N  sem=money
N  account      {説明}          N  sem=communication p=-20
N  account      {アカウント}    N  p=-20  domain=technical:1
N  balance      {残高}          N  mass  plural=balances sem=money
N  trip         {旅行}          N  sem=event,deed
# One trips on a step (つまずく).
VI01 trip       {つまず}k-      VCk  past=tripped ing=tripping
N  day          {日}            N  sem=time,unit
N  night        {夜}            N  sem=time
N  morning      {朝}            N  sem=time
N  afternoon    {午後}          N  sem=time
N  evening      {夕方}          N  sem=time
N  noon         {正午}          N  sem=time
N  weekend      {週末}          N  sem=time
# Days a thing happens on, which "on" says with に as a weekday does
# (平日に, 誕生日に).
N  weekday      {平日}          N  sem=time
N  birthday     {誕生日}        N  sem=time
N  midnight     {真夜中}        N  sem=time
N  week         {週}            N  sem=time,unit
N  month        {月}            N  sem=time,unit
N  year         {年}            N  sem=time,unit
N  hour         {時間}          N  sem=time,unit
N  minute       {分}            N  sem=time,unit
N  time         {時間}          N  sem=time
N  spring       {春}            N  sem=time
N  summer       {夏}            N  sem=time
N  autumn       {秋}            N  sem=time
N  winter       {冬}            N  sem=time
N  name         {名前}          N  sem=mental_object
VT01  name          {名付け}-          VV
VT02   name          {名付け}-       VV
N  idea         {考え}          N  sem=mental_object,concern
N  question     {質問}          N  sem=mental_object,concern
N  problem      {問題}          N  sem=mental_object,concern
N  story        {話}            N  sem=communication
N  word         {言葉}          N  sem=communication
N  language     {言語}          N  sem=communication
N  music        {音楽}          N  mass  sem=mental_object
N  game         {ゲーム}        N  sem=activity
N  job          {仕事}          N  sem=activity
# A job a scheduler, a printer or systemd runs.
N  job          {ジョブ}        N  p=-20  sem=activity  domain=technical:1
N  life         {生活}          N  plural=lives  sem=state
N  war          {戦争}          N  sem=event
N  peace        {平和}          N  mass  sem=state
N  news         {ニュース}      N  mass  sem=communication
N  history      {歴史}          N  mass  plural=histories  sem=mental_object
N  art          {芸術}          N  mass  plural=arts  sem=mental_object
N  science      {科学}          N  mass  plural=sciences  sem=mental_object
N  plan         {計画}          N  sem=mental_object
VT01   plan        {計画}su-     Vsu   past=planned ing=planning takes=to
N      plan        {計画}        N
N  reason       {理由}          N  sem=mental_object
N  way          {方法}          N  sem=mental_object
N  thing        {物}            N
N  part         {部分}          N
N  number       {数}            N  sem=quantity
# "your order number", "a phone number": the number that names a thing
# (番号; tools/grammar/word_senses.gram).
N  number       {番号}          N  p=-20
N  price        {値段}          N  sem=money
# Currencies count themselves (三千円).
N  yen          {円}            N  plural=yen  sem=money,unit
N  dollar       {ドル}          N  sem=money,unit
N  euro         {ユーロ}        N  sem=money,unit
N  cent         {セント}        N  sem=money,unit
# Units of text and measure, each its own counter: "the first 20 lines"
# 最初の２０行, "8 percent" ８パーセント.
N  line         {行}            N  sem=unit
N  page         {ページ}        N  sem=unit
N  percent      {パーセント}    N  plural=percent  sem=unit
N  %            {％}            N  plural=%  sem=unit
N  byte         {バイト}        N  sem=unit
N  kilobyte     {キロバイト}    N  sem=unit
N  megabyte     {メガバイト}    N  sem=unit
N  gigabyte     {ギガバイト}    N  sem=unit
N  pixel        {ピクセル}      N  sem=unit
N  meter        {メートル}      N  sem=unit
N  metre        {メートル}      N  sem=unit
N  kilometer    {キロメートル}  N  sem=unit
N  kilometre    {キロメートル}  N  sem=unit
N  kilogram     {キログラム}    N  sem=unit
N  gram         {グラム}        N  sem=unit
N  liter        {リットル}      N  sem=unit
N  litre        {リットル}      N  sem=unit
N  mile         {マイル}        N  sem=unit
N  inch         {インチ}        N  plural=inches  sem=unit
N  color        {色}            N
N  voice        {声}            N
N  sun          {太陽}          N
WEEKDAY Sun  {日曜日}  N  f0=SSSC1102110M000
N  moon         {月}            N
N  star         {星}            N
N  sky          {空}            N  sem=place
N  snow         {雪}            N  mass  sem=substance
# "It snowed." says the weather, as "rain" does: 雪が降った.
VI01  snow        {雪が降}r-    VCr
N  wind         {風}            N
N  tree         {木}            N  sem=plant,long_thing
# A tree of directories, processes or nodes in software's texts (the words
# near it choose, word_senses.gram); no domain weight, so that a story's
# tree does not make its sentence technical.
N  tree         {ツリー}        N  p=-20
# "leaves" is a tree's leaves as well as the verb's third person.
N  leaf         {葉}            N  plural=leaves  sem=plant
N  flower       {花}            N  sem=plant,long_thing
N  grass        {草}            N  mass  plural=grasses  sem=plant
N  stone        {石}            N  sem=substance
N  fire         {火}            N  sem=substance
N  air          {空気}          N  mass  sem=substance
N  hand         {手}            N  sem=body_part
# Handing a thing to someone: 渡す.
VT01  hand       {渡}s-          VCs  pp=to:human p=-10
VT02  hand       {渡}s-          VCs  p=-10
N  head         {頭}            N  sem=body_part
N  eye          {目}            N  sem=body_part
N  face         {顔}            N  sem=body_part
N  foot         {足}            N  plural=feet  sem=body_part
N  tooth        {歯}            N  plural=teeth  sem=body_part
N  heart        {心臓}          N  sem=body_part
# Parts of the body a bone of which breaks (腕を折る); ARM the processor.
N  arm          {腕}            N  sem=body_part
N  ARM          {ARM}           N  proper  sem=product  domain=technical:2
N  leg          {脚}            N  sem=body_part
N  finger       {指}            N  sem=body_part
N  wrist        {手首}          N  sem=body_part
N  ankle        {足首}          N  sem=body_part
N  bone         {骨}            N  sem=body_part
N  company      {会社}          N  sem=organization
N  government   {政府}          N  sem=organization
N  team         {チーム}        N  sem=organization
N  party        {パーティー}    N  sem=event
N  class        {授業}          N  sem=lesson
N  class        {クラス}        N  p=-20  domain=technical:1
N  English      {英語}          N  mass  sem=mental_object
N  Japanese     {日本語}        N  mass  sem=mental_object
N  Japan        {日本}          N  proper  sem=place
N  Tokyo        {東京}          N  proper  sem=place,townname
N  London       {ロンドン}      N  proper  sem=place,townname
N  America      {アメリカ}      N  proper  sem=place
# People's names: Japanese names in their usual kanji or kana, and names
# that are also common words ("taro" 芋, "ken" 視界, "smith" 鍛冶屋), written
# with their capital, which the name needs; other names stay as written.
N  John         {ジョン}        N  proper  sem=human,personname
N  Mary         {メアリー}      N  proper  sem=human,personname
N  Jack         {ジャック}      N  proper  sem=human,personname
N  Ken          {ケン}          N  proper  sem=human,personname
N  Yuki         {ユキ}          N  proper  sem=human,personname
N  Emi          {エミ}          N  proper  sem=human,personname
N  Aki          {アキ}          N  proper  sem=human,personname
N  Kenji        {健二}          N  proper  sem=human,personname
N  Taro         {太郎}          N  proper  sem=human,personname
N  Hanako       {花子}          N  proper  sem=human,personname
N  Smith        {スミス}        N  proper  sem=human,personname
N  Brown        {ブラウン}      N  proper  sem=human,personname
N  Tanaka       {田中}          N  proper  sem=human,personname
N  Suzuki       {鈴木}          N  proper  sem=human,personname
N  Sato         {佐藤}          N  proper  sem=human,personname
N  Takahashi    {高橋}          N  proper  sem=human,personname
N  Watanabe     {渡辺}          N  proper  sem=human,personname
N  Ito          {伊藤}          N  proper  sem=human,personname
N  Yamamoto     {山本}          N  proper  sem=human,personname
N  Nakamura     {中村}          N  proper  sem=human,personname
N  Kobayashi    {小林}          N  proper  sem=human,personname
N  Kato         {加藤}          N  proper  sem=human,personname
N  Yamada       {山田}          N  proper  sem=human,personname
N  Sasaki       {佐々木}        N  proper  sem=human,personname
N  Kimura       {木村}          N  proper  sem=human,personname
N  New_York               {ニューヨーク}            N  proper  sem=place,townname
N  New_York_Times         {ニューヨーク・タイムズ}  N  proper  sem=organization
N  Bank_of_New_York       {ニューヨーク銀行}        N  proper  sem=organization
# Countries, regions and towns by their Japanese names; a language is the
# country's name and 語 ("He speaks Spanish." スペイン語を話す), and the
# adjective of the country is its name and の ("a German car" ドイツの車).
N  Germany                {ドイツ}          N  proper  sem=place
N  France                 {フランス}        N  proper  sem=place
N  Italy                  {イタリア}        N  proper  sem=place
N  Spain                  {スペイン}        N  proper  sem=place
N  Portugal               {ポルトガル}      N  proper  sem=place
N  England                {イギリス}        N  proper  sem=place
N  Britain                {イギリス}        N  proper  sem=place
N  Ireland                {アイルランド}    N  proper  sem=place
N  Switzerland            {スイス}          N  proper  sem=place
N  Austria                {オーストリア}    N  proper  sem=place
N  Netherlands            {オランダ}        N  proper  sem=place
N  Belgium                {ベルギー}        N  proper  sem=place
N  Sweden                 {スウェーデン}    N  proper  sem=place
N  Norway                 {ノルウェー}      N  proper  sem=place
N  Finland                {フィンランド}    N  proper  sem=place
N  Denmark                {デンマーク}      N  proper  sem=place
N  Poland                 {ポーランド}      N  proper  sem=place
N  Greece                 {ギリシャ}        N  proper  sem=place
N  Russia                 {ロシア}          N  proper  sem=place
N  Egypt                  {エジプト}        N  proper  sem=place
N  China                  {中国}            N  proper  sem=place
N  Korea                  {韓国}            N  proper  sem=place
N  Taiwan                 {台湾}            N  proper  sem=place
N  India                  {インド}          N  proper  sem=place
N  Thailand               {タイ}            N  proper  sem=place
N  Vietnam                {ベトナム}        N  proper  sem=place
N  Indonesia              {インドネシア}    N  proper  sem=place
N  Singapore              {シンガポール}    N  proper  sem=place
N  Australia              {オーストラリア}  N  proper  sem=place
N  Canada                 {カナダ}          N  proper  sem=place
N  Mexico                 {メキシコ}        N  proper  sem=place
N  Brazil                 {ブラジル}        N  proper  sem=place
N  Argentina              {アルゼンチン}    N  proper  sem=place
N  United_States          {アメリカ合衆国}  N  proper  sem=place
N  United_Kingdom         {イギリス}        N  proper  sem=place
N  Europe                 {ヨーロッパ}      N  proper  sem=place
N  Asia                   {アジア}          N  proper  sem=place
N  Africa                 {アフリカ}        N  proper  sem=place
N  Hawaii                 {ハワイ}          N  proper  sem=place
N  Hokkaido               {北海道}          N  proper  sem=place
N  Okinawa                {沖縄}            N  proper  sem=place
N  Osaka                  {大阪}            N  proper  sem=place,townname
N  Kyoto                  {京都}            N  proper  sem=place,townname
N  Nagoya                 {名古屋}          N  proper  sem=place,townname
N  Yokohama               {横浜}            N  proper  sem=place,townname
N  Kobe                   {神戸}            N  proper  sem=place,townname
N  Nara                   {奈良}            N  proper  sem=place,townname
N  Sapporo                {札幌}            N  proper  sem=place,townname
N  Fukuoka                {福岡}            N  proper  sem=place,townname
N  Hiroshima              {広島}            N  proper  sem=place,townname
N  Paris                  {パリ}            N  proper  sem=place,townname
N  Berlin                 {ベルリン}        N  proper  sem=place,townname
N  Rome                   {ローマ}          N  proper  sem=place,townname
N  Madrid                 {マドリード}      N  proper  sem=place,townname
N  Vienna                 {ウィーン}        N  proper  sem=place,townname
N  Amsterdam              {アムステルダム}  N  proper  sem=place,townname
N  Moscow                 {モスクワ}        N  proper  sem=place,townname
N  Beijing                {北京}            N  proper  sem=place,townname
N  Shanghai               {上海}            N  proper  sem=place,townname
N  Seoul                  {ソウル}          N  proper  sem=place,townname
N  Hong_Kong              {香港}            N  proper  sem=place,townname
N  Sydney                 {シドニー}        N  proper  sem=place,townname
N  Chicago                {シカゴ}          N  proper  sem=place,townname
N  Boston                 {ボストン}        N  proper  sem=place,townname
N  Los_Angeles            {ロサンゼルス}    N  proper  sem=place,townname
N  San_Francisco          {サンフランシスコ}  N  proper  sem=place,townname
N  Spanish                {スペイン語}      N  mass  sem=mental_object
ADJ  Spanish               {スペイン}-        NAno
N  French                 {フランス語}      N  mass  sem=mental_object
ADJ  French                {フランス}-        NAno
N  German                 {ドイツ語}        N  mass  sem=mental_object
ADJ  German                {ドイツ}-          NAno
N  Italian                {イタリア語}      N  mass  sem=mental_object
ADJ  Italian               {イタリア}-        NAno
N  Portuguese             {ポルトガル語}    N  mass  sem=mental_object
ADJ  Portuguese            {ポルトガル}-      NAno
N  Chinese                {中国語}          N  mass  sem=mental_object
ADJ  Chinese               {中国}-            NAno
N  Korean                 {韓国語}          N  mass  sem=mental_object
ADJ  Korean                {韓国}-            NAno
N  Russian                {ロシア語}        N  mass  sem=mental_object
ADJ  Russian               {ロシア}-          NAno
N  Arabic                 {アラビア語}      N  mass  sem=mental_object
N  Dutch                  {オランダ語}      N  mass  sem=mental_object
ADJ  Dutch                 {オランダ}-        NAno
N  Greek                  {ギリシャ語}      N  mass  sem=mental_object
ADJ  Greek                 {ギリシャ}-        NAno
N  Latin                  {ラテン語}        N  mass  sem=mental_object
N  Thai                   {タイ語}          N  mass  sem=mental_object
ADJ  Thai                  {タイ}-            NAno
N  Vietnamese             {ベトナム語}      N  mass  sem=mental_object
ADJ  Vietnamese            {ベトナム}-        NAno
N  Hindi                  {ヒンディー語}    N  mass  sem=mental_object

# ---- Sentence adverbs and other words of connected prose ----
# Sentence adverbs that open real text's sentences, usually before a comma;
# "sentence" ones may also stand between commas or end the clause.
ADV  however        {しかし}        ADV  sentence
ADV  therefore      {したがって}    ADV  sentence
ADV  for_example    {例えば}        ADV  idiom=5  sentence
ADV  in_addition    {さらに}        ADV  idiom=5  sentence
ADV  in_particular  {特に}          ADV  idiom=5  sentence
ADV  in_general     {一般に}        ADV  idiom=5  sentence
ADV  of_course      {もちろん}      ADV  idiom=5  sentence
# "(if any)", ", if any,": a condition that what was named may be missing.
ADV  if_any         {もしあれば}    ADV  idiom=5  sentence
ADV  fortunately    {幸いにも}      ADV  sentence
ADV  unfortunately  {残念ながら}    ADV  sentence
ADV  finally        {最後に}        ADV
ADV  instead        {代わりに}      ADV  sentence
ADV  otherwise      {そうでなければ}  ADV  sentence
ADV  moreover       {さらに}        ADV  sentence
ADV  furthermore    {さらに}        ADV  sentence
ADV  for_instance   {例えば}        ADV  idiom=5  sentence
ADV  in_fact        {実際}          ADV  idiom=5  sentence
ADV  in_other_words {言い換えれば}  ADV  idiom=5  sentence
ADV  currently      {現在}          ADV
ADV  for_more_details      {詳細については}  ADV  idiom=5
ADV  for_more_information  {詳しくは}        ADV  idiom=5
# "Such a notice", "in such a case": one of the kind just named, そのような.
ART  such_a         {そのような}    DET  f0=S31B0  idiom=5
ART  such_an        {そのような}    DET  f0=S31B0  idiom=5
# "Even so, ...": それでも; "even though" concedes as "although" does.
ADV    even_so      {それでも}      ADV  idiom=5  sentence
SCONJ  even_though  {けれども}      CONJ  idiom=5
# "How to report bugs", "In such a case": what real text reports is 報告
# and a case 場合.
VT01   report       {報告}su-       Vsu
N      report       {報告}          N
N      case         {場合}          N
# Phrases that open real text's sentences.  "As of version 1.04" is the
# point from which something holds (バージョン1.04の時点で), "as with other
# programs" 他のプログラムと同様に, "as in GLib" GLibのように; "for more
# information on X" is Xについての詳細は; "as such" そのため.
PREP   as_of                        {の時点で}            idiom=5
PREP   as_with                      {と同様に}            idiom=5
PREP   as_in                        {のように}
# "rose 8 percent compared with last month": what an amount is measured
# against, と比べて.
PREP   compared_with                {と比べて}            idiom=5
PREP   compared_to                  {と比べて}            idiom=5
PREP   for_more_information_on      {についての詳細は}    idiom=5
PREP   for_more_information_about   {についての詳細は}    idiom=5
PREP   for_more_details_on          {についての詳細は}    idiom=5
PREP   for_more_details_about       {についての詳細は}    idiom=5
PREP   for_details_on               {についての詳細は}    idiom=5
PREP   for_details_about            {についての詳細は}    idiom=5
PREP   for_further_information_on   {についての詳細は}    idiom=5
PREP   for_further_details_on       {についての詳細は}    idiom=5
ADV    for_further_details          {詳細については}      ADV  idiom=5
ADV    for_further_information      {詳しくは}            ADV  idiom=5
ADV    as_such                      {そのため}            ADV  idiom=5  sentence
# "To do so, ...": そうするために; "to get started" 始めるために; "if in
# doubt" 不確かなら.
VI01   do_so        {そう}su-       Vsu   third=does_so past=did_so pastpart=done_so ing=doing_so idiom=5
VI01   get_started  {始め}-         VV    third=gets_started past=got_started pastpart=got_started ing=getting_started idiom=5
ADJ    in_doubt     {不確か}-       NAna  idiom=5
ADV  for_details           {詳細については}  ADV  idiom=5
# Verbs of the core whose nouns real text uses as much: the core answers
# for every reading of its words, so the nouns are here too.
# Determiners and adjectives of quantity and kind that licences and READMEs
# put before their nouns.
ALL   all        {全ての}    OTHER
BOTH  both       {両方の}    OTHER
PRN    both         {両方}          N    f0=P31B0
ART   each       {各}        DET  f0=S30B0
ADJ   other      {他}-       NAno
ADJ   following  {以下}-     NAno
TEXTPLACE  following    {以下に}            OTHER
ADJ   certain    {特定}-     NAno
ADJ   several    {いくつか}- NAno
ADJ   various    {様々}-     NAna
# "and/or" as licences write it.
CONJ  and/or     {または}    CONJ
# The verbs of licences and installation notes, with the nouns of the same
# words (the core answers for every reading of its words).
VT01  copy          {コピー}su-        Vsu
N     copy          {コピー}           N
VT01  modify        {変更}su-          Vsu
VT01  distribute    {配布}su-          Vsu
VT01  redistribute  {再配布}su-        Vsu
VT01  install       {インストール}su-  Vsu  domain=technical:3
N      install     {インストール}  N  domain=technical:3
VT01  compile       {コンパイル}su-    Vsu  domain=technical:3
VT01  provide       {提供}su-          Vsu
VT01  include       {含}m-             VCm
VT01  contain       {含}m-             VCm
VT01  cut           {切}r-             VCr   past=cut pastpart=cut ing=cutting
# Nouns whose first meaning in software's texts is not EDICT's first.
N     program       {プログラム}       N  domain=technical:2
N     program       {番組}             N  p=-20
N     software      {ソフトウェア}     N  mass  domain=technical:3
N     license       {ライセンス}       N
VT01   license        {ライセンス}su-   Vsu
N     licence       {ライセンス}       N
VT01   licence        {ライセンス}su-   Vsu
# Licences' and READMEs' own words, where EDICT's first meaning is another's
# (源暗号, 作家, 版権, 事情, 系, 不払い, 範, 教書, 編む).
ADJ   applicable    {適用可能}-        NAna
N     author        {作者}             N  sem=human
ADV   automatically {自動的に}         ADV
ADJ   available     {利用可能}-        NAna
# "The system will be unavailable": one cannot use it (利用できない).
ADJ   unavailable   {利用できな}-      ADJ
N     binary        {バイナリ}         N  domain=technical:2
N     bug           {虫}               N  sem=animal
N     bug           {バグ}             N  p=-20  domain=technical:1
VT01  click         {クリック}su-      Vsu
N     click         {クリック}         N
N     command       {コマンド}         N  domain=technical:2
# "type make", "the type of the file": typing a command is 入力する; the
# noun is a kind.
N     type          {種類}             N
N     type          {タイプ}           N  p=-10
# A type of a program's data (データ型, 戻り値の型): word senses choose it.
N     type          {型}               N  p=-20
VT01  type          {入力}su-          Vsu
# "a section entitled "History"", "is titled "...": what a work is called
# (「…」と題された).
# The noun stays: "the titles of the sections" (タイトル).
VT01  title         {題}su-            Vsu
N     title         {タイトル}         N
VT01  entitle       {題}su-            Vsu
# "a file named "lib64"": what a thing is given as its name (名付けられた);
# and a "naming scheme" one of 命名.
N     naming        {命名}             N
N     condition     {条件}             N
N     configuration {設定}             N
N     contributor   {貢献者}           N  sem=human
N     copyright     {著作権}           N
# "Copyright (C)" opens a notice; both words keep their readings as nouns.
N          copyright  {著作権}  N    mass
COPYRIGHT  copyright  {著作権}  N    f0=SSSC1102110M000
N     default       {デフォルト}       N  domain=technical:1
N     dependency    {依存関係}         N  domain=technical:2
N     document      {文書}             N  sem=document
# A manual page or a section documents a command: it describes it (説明する).
VT01   document       {説明}su-         Vsu
VT01  download      {ダウンロード}su-  Vsu  domain=technical:3
N     download      {ダウンロード}     N  domain=technical:3
VT01  edit          {編集}su-          Vsu
N     error         {エラー}           N
N     example       {例}               N
ADJ   executable    {実行可能}-        NAna
N  executable     {実行ファイル}  N
N     feature       {機能}             N
VT01   feature      {備え}-         VV
VT01  fix           {直}s-             VCs
N      fix          {修正}          N    p=-20
ADJ   general       {一般的}-          NAna
VT01  generate      {生成}su-          Vsu
VT01  grant         {与え}-            VV
VT02  grant         {与え}-            VV
N     holder        {所有者}           N  sem=human
N     interface     {インターフェース}  N  domain=technical:2
VT01  interface_with  {連携}su-        Vsu  third=interfaces_with past=interfaced_with ing=interfacing_with transplant=NP:+to
N     mailing_list  {メーリングリスト}  N
N      mailing_list {メーリングリスト}  N  idiom=5
VT01  maintain      {保守}su-          Vsu  domain=technical:2
N     maintainer    {メンテナ}         N  sem=human  domain=technical:2
N     manual        {マニュアル}       N  sem=document
ADJ   manual        {手動}-            NAno
N     message       {メッセージ}       N  sem=communication
VT01  obtain        {入手}su-          Vsu
N     output        {出力}             N  participle  domain=technical:2
# "The tool outputs a file": the verb, never out + put; its past is
# spelt outputted, so that "logging output" stays a compound.
VT01  output        {出力}su-          Vsu  past=outputted ing=outputting  domain=technical:2
N     password      {パスワード}       N  domain=technical:2
N     project       {プロジェクト}     N
N     redistribution  {再配布}         N  mass  plural=redistributions
N     release       {リリース}         N
VT01   release        {リリース}su-     Vsu
N     requirement   {要件}             N
N     script        {スクリプト}       N  domain=technical:2
N     setting       {設定}             N  compound
N     source_code   {ソースコード}     N  mass
VT01  support       {サポート}su-      Vsu
N     support       {サポート}         N  mass
N     system        {システム}         N  sem=platform
N     term          {条項}             N
N     test          {テスト}           N  sem=lesson
VT01  test          {テスト}su-        Vsu
VT01  update        {更新}su-          Vsu
N     update        {更新}             N
N     user          {ユーザー}         N  sem=human

# ---- Phrasal verbs and everyday words ----------------------------------------------
# Possessive pronouns stand for a thing owned: "The book is mine." 私のもの.
PRN    mine    {私のもの}      N    f0=S31B0
PRN    yours   {あなたのもの}  N    f0=S31B0
PRN    hers    {彼女のもの}    N    f0=S31B0
PRN    ours    {私達のもの}    N    f0=S31B0
PRN    theirs  {彼らのもの}    N    f0=S31B0
# "a lot" after a verb says how much: たくさん ("a lot of" stays a determiner).
ADV    a_lot   {たくさん}      ADV  idiom=5
# Phrasal verbs: the verb and its particle are one word of Japanese, kept
# alone over their two words.  `separable`: the object may also stand
# between the verb and its particle, "turn the light off", "put it on",
# "turn his offer down" (the generator makes the verb's reading apart).
# Waking someone, 起こす, is no idiom, so that waking 目を覚ます keeps the
# two words alone.
VI01   get_up     {起き}-      VV   third=gets_up past=got_up pastpart=got_up ing=getting_up idiom=5
VI01   wake_up    {目を覚ま}s- VCs  third=wakes_up past=woke_up pastpart=woken_up ing=waking_up idiom=5
VT01   wake_up    {起こ}s-     VCs  third=wakes_up past=woke_up pastpart=woken_up ing=waking_up separable
# A person goes out (出かける); a lamp or a machine goes out as it stops
# shining or working (消える).
VI01   go_out     {出かけ}-    VV   third=goes_out past=went_out pastpart=gone_out ing=going_out subj=animate
VI01   go_out     {消え}-      VV   third=goes_out past=went_out pastpart=gone_out ing=going_out subj=machine p=-15
VI01   come_back  {戻}r-       VCr  third=comes_back past=came_back pastpart=come_back ing=coming_back idiom=5
VT01   look_at    {見}-        VV   third=looks_at past=looked_at ing=looking_at idiom=5
VT01   look_for   {探}s-       VCs  third=looks_for past=looked_for ing=looking_for idiom=5
VT01   put_on     {着}-        VV   third=puts_on past=put_on pastpart=put_on ing=putting_on idiom=5 separable
VT01   take_off   {脱}g-       VCg  third=takes_off past=took_off pastpart=taken_off ing=taking_off separable
# A plane takes off: 離陸する.
VI01   take_off         {離陸}su-        Vsu  third=takes_off past=took_off pastpart=taken_off ing=taking_off subj=vehicle
VT01   turn_on    {つけ}-      VV   third=turns_on past=turned_on ing=turning_on idiom=5 separable
VT01   turn_off   {消}s-       VCs  third=turns_off past=turned_off ing=turning_off idiom=5 separable
# "The lights were off": a lamp or a machine not working is 消えている.
ADJ    off        {消えてい}-  VV
# Refusing, putting off and leaving on: "turn down" an offer 断る, "put off"
# a meeting 延期する, "leave the lights on" つけたままにする; putting things
# away, trying on, giving back, throwing away, writing down.
VT01   turn_down  {断}r-       VCr  third=turns_down past=turned_down ing=turning_down separable
# A radio or a television is turned down or up in its sound: の音量を下げる.
VT01   turn_down  {音量を下げ}- VV   third=turns_down past=turned_down ing=turning_down obj=machine p=-5 separable transplant=NP:+<の>
VT01   put_off    {延期}su-    Vsu  third=puts_off past=put_off pastpart=put_off ing=putting_off idiom=5 separable
VT01   leave_on   {つけたままに}su-  Vsu  third=leaves_on past=left_on pastpart=left_on ing=leaving_on idiom=5 separable
VT01   put_away   {片付け}-    VV   third=puts_away past=put_away pastpart=put_away ing=putting_away idiom=5 separable
VT01   throw_away {捨て}-      VV   third=throws_away past=threw_away pastpart=thrown_away ing=throwing_away idiom=5 separable
VT01   throw_out  {捨て}-      VV   third=throws_out past=threw_out pastpart=thrown_out ing=throwing_out idiom=5 separable
VT01   try_on     {試着}su-    Vsu  third=tries_on past=tried_on ing=trying_on idiom=5 separable
VT01   give_back  {返}s-       VCs  third=gives_back past=gave_back pastpart=given_back ing=giving_back pp=to:human idiom=5 separable
VT01   write_down {書き留め}-  VV   third=writes_down past=wrote_down pastpart=written_down ing=writing_down idiom=5 separable
VT01   clean_up   {片付け}-    VV   third=cleans_up past=cleaned_up ing=cleaning_up idiom=5 separable
# Words the phrasal verbs' textbook sentences need: "get up early", "turn
# on the light" (the lamp, not the adjective).
VT01   listen_to  {聞}k-       VCk  third=listens_to past=listened_to ing=listening_to idiom=5
VT01   wait_for   {待}t-       VCt  third=waits_for past=waited_for ing=waiting_for idiom=5
# Everyday nouns: family words a sentence about age needs, and the radio
# one listens to (not 無線).
N      grandfather  {祖父}     N    sem=human,acquaintance
N      grandmother  {祖母}     N    sem=human,acquaintance
N      radio        {ラジオ}   N    sem=machine
VI01   sit_down   {座}r-       VCr  third=sits_down past=sat_down pastpart=sat_down ing=sitting_down idiom=5
VI01   stand_up   {立}t-       VCt  third=stands_up past=stood_up pastpart=stood_up ing=standing_up idiom=5
VI01   give_up    {諦め}-      VV   third=gives_up past=gave_up pastpart=given_up ing=giving_up idiom=5
VT01   give_up    {諦め}-      VV   third=gives_up past=gave_up pastpart=given_up ing=giving_up idiom=5 separable takes=ing
VI01   go_to_bed  {寝}-        VV   third=goes_to_bed past=went_to_bed pastpart=gone_to_bed ing=going_to_bed idiom=5
VI01   come_home  {帰}r-       VCr  third=comes_home past=came_home pastpart=come_home ing=coming_home idiom=5
VI01   go_home    {帰}r-       VCr  third=goes_home past=went_home pastpart=gone_home ing=going_home idiom=5
# Greetings and thanks, each a sentence of its own; polite style adds
# ございます where Japanese does (analysis rules).
HELLO  thank_you            {ありがとう}        OTHER  idiom=5
HELLO  thank_you_very_much  {どうもありがとう}  OTHER  idiom=5
HELLO  thanks               {ありがとう}        OTHER
HELLO  good_morning         {おはよう}          OTHER  idiom=5
HELLO  good_night           {おやすみ}          OTHER  idiom=5
HELLO  goodbye              {さようなら}        OTHER
HELLO  excuse_me            {すみません}        OTHER  idiom=5
HELLO  how_are_you          {元気}              OTHER  idiom=1
HELLO  nice_to_meet_you     {はじめまして}      OTHER  idiom=5
HELLO  see_you_tomorrow     {また明日}          OTHER  idiom=5
HELLO  never_mind           {気にしないで}      OTHER  idiom=5
HELLO  see_you_later        {また後で}          OTHER  idiom=5
HELLO  happy_new_year       {あけましておめでとう}  OTHER  idiom=5
# Picking a person up is fetching them (迎えに行く), a thing 拾う.
VT01   pick_up    {拾}w-       VCw  third=picks_up past=picked_up ing=picking_up separable
VT01   pick_up    {迎えに行}k- VCik third=picks_up past=picked_up ing=picking_up obj=human p=-5 separable
VT01   get_on     {乗}r-       VCr  third=gets_on past=got_on pastpart=got_on ing=getting_on idiom=5 transplant=NP:+ni
VT01   get_off    {降り}-      VV   third=gets_off past=got_off pastpart=got_off ing=getting_off idiom=5
# Daily routines: "take a bath" is 風呂に入る, "take a shower" シャワーを浴びる,
# "take a seat" 座る, "do the dishes" 皿洗いをする,
# "have breakfast" 朝ご飯を食べる.
VI01   take_a_bath     {風呂に入}r-    VCr  third=takes_a_bath past=took_a_bath pastpart=taken_a_bath ing=taking_a_bath idiom=5
VI01   take_a_shower   {シャワーを浴び}-  VV   third=takes_a_shower past=took_a_shower pastpart=taken_a_shower ing=taking_a_shower idiom=5
VI01   take_a_seat     {座}r-          VCr  third=takes_a_seat past=took_a_seat pastpart=taken_a_seat ing=taking_a_seat idiom=5
VI01   do_the_dishes   {皿洗いを}su-   Vsu  third=does_the_dishes past=did_the_dishes pastpart=done_the_dishes ing=doing_the_dishes idiom=5
VI01   do_the_laundry  {洗濯を}su-     Vsu  third=does_the_laundry past=did_the_laundry pastpart=done_the_laundry ing=doing_the_laundry idiom=5
VI01   do_the_shopping {買い物を}su-   Vsu  third=does_the_shopping past=did_the_shopping pastpart=done_the_shopping ing=doing_the_shopping idiom=5
VI01   have_breakfast  {朝ご飯を食べ}-  VV   third=has_breakfast past=had_breakfast pastpart=had_breakfast ing=having_breakfast idiom=5
VI01   have_lunch      {昼ご飯を食べ}-  VV   third=has_lunch past=had_lunch pastpart=had_lunch ing=having_lunch idiom=5
VI01   have_dinner     {晩ご飯を食べ}-  VV   third=has_dinner past=had_dinner pastpart=had_dinner ing=having_dinner idiom=5
VT01   brush      {磨}k-       VCk
N      brush      {ブラシ}     N
N      TV         {テレビ}     N    sem=machine
N      television {テレビ}     N    sem=machine
VI01   turn_left   {左に曲が}r-  VCr  third=turns_left past=turned_left ing=turning_left idiom=5
# Phrasal verbs without an object, each one verb: prices "go up" 上がる and
# "go down" 下がる, the sun "comes out" 出る, "go back" 戻る, "calm down"
# 落ち着く, "look out" 気をつける, "run away" 逃げる, a car "breaks down"
# 故障する, "eat out" 外食する, a window "pops up" 現れる; "get out of" a room から出る.
VI01   go_up        {上が}r-     VCr  third=goes_up past=went_up pastpart=gone_up ing=going_up idiom=5
VI01   go_down      {下が}r-     VCr  third=goes_down past=went_down pastpart=gone_down ing=going_down idiom=5
VI01   come_out     {出}-        VV   third=comes_out past=came_out pastpart=come_out ing=coming_out idiom=5
VI01   go_back      {戻}r-       VCr  third=goes_back past=went_back pastpart=gone_back ing=going_back idiom=5
VI01   calm_down    {落ち着}k-   VCk  third=calms_down past=calmed_down ing=calming_down idiom=5
VI01   look_out     {気をつけ}-  VV   third=looks_out past=looked_out ing=looking_out idiom=5
VI01   run_away     {逃げ}-      VV   third=runs_away past=ran_away pastpart=run_away ing=running_away idiom=5
VI01   break_down   {故障}su-    Vsu  third=breaks_down past=broke_down pastpart=broken_down ing=breaking_down idiom=5
VI01   eat_out      {外食}su-    Vsu  third=eats_out past=ate_out pastpart=eaten_out ing=eating_out idiom=5
VI01   pop_up       {現れ}-      VV   third=pops_up past=popped_up pastpart=popped_up ing=popping_up idiom=5
VT01   get_out_of   {出}-        VV   third=gets_out_of past=got_out_of pastpart=got_out_of ing=getting_out_of idiom=5 transplant=NP:+<から>
VI01   turn_right  {右に曲が}r-  VCr  third=turns_right past=turned_right ing=turning_right idiom=5
# Phrasal verbs of caring, growing, hurrying and pulling down, each one verb
# of Japanese: "look after" whom one cares for, の面倒を見る; "keep an eye
# on" 見張る; "grow up" 育つ; "hurry up" 急ぐ; "take your time" ゆっくりする;
# "cut down" a tree 切り倒す, "cut down on" 減らす; "tear down" and "pull
# down" a building 取り壊す; "run out of" a stock 切らす, but time or money
# one runs out of runs out (時間がなくなる), and memory or space is short
# (メモリが不足する).
VT01   look_after       {面倒を見}-  VV   third=looks_after past=looked_after pastpart=looked_after ing=looking_after idiom=5 transplant=NP:+<の>
VT01   take_care_of     {面倒を見}-  VV   third=takes_care_of past=took_care_of pastpart=taken_care_of ing=taking_care_of idiom=5 transplant=NP:+<の>
VT01   keep_an_eye_on   {見張}r-     VCr  third=keeps_an_eye_on past=kept_an_eye_on pastpart=kept_an_eye_on ing=keeping_an_eye_on idiom=5
VI01   grow_up          {育}t-       VCt  third=grows_up past=grew_up pastpart=grown_up ing=growing_up idiom=5
VI01   hurry_up         {急}g-       VCg  third=hurries_up past=hurried_up pastpart=hurried_up ing=hurrying_up idiom=5
VI01   take_your_time   {ゆっくり}su- Vsu  third=takes_your_time past=took_your_time pastpart=taken_your_time ing=taking_your_time idiom=5
VI01   take_my_time     {ゆっくり}su- Vsu  third=takes_my_time past=took_my_time pastpart=taken_my_time ing=taking_my_time idiom=5
VT01   cut_down         {切り倒}s-   VCs  third=cuts_down past=cut_down pastpart=cut_down ing=cutting_down idiom=5 separable
VT01   cut_down_on      {減ら}s-     VCs  third=cuts_down_on past=cut_down_on pastpart=cut_down_on ing=cutting_down_on idiom=5
VT01   cut_back_on      {減ら}s-     VCs  third=cuts_back_on past=cut_back_on pastpart=cut_back_on ing=cutting_back_on idiom=5
VT01   tear_down        {取り壊}s-   VCs  third=tears_down past=tore_down pastpart=torn_down ing=tearing_down idiom=5 separable
VT01   pull_down        {取り壊}s-   VCs  third=pulls_down past=pulled_down pastpart=pulled_down ing=pulling_down idiom=5 separable
VT01   run_out_of       {切ら}s-     VCs  third=runs_out_of past=ran_out_of pastpart=run_out_of ing=running_out_of idiom=5
VI01   run_out_of_time  {時間がなくな}r-     VCr  third=runs_out_of_time past=ran_out_of_time pastpart=run_out_of_time ing=running_out_of_time idiom=5
VI01   run_out_of_money {お金がなくな}r-     VCr  third=runs_out_of_money past=ran_out_of_money pastpart=run_out_of_money ing=running_out_of_money idiom=5
VI01   run_out_of_memory {メモリが不足}su-   Vsu  third=runs_out_of_memory past=ran_out_of_memory pastpart=run_out_of_memory ing=running_out_of_memory idiom=5
VI01   run_out_of_space {空き容量が不足}su-  Vsu  third=runs_out_of_space past=ran_out_of_space pastpart=run_out_of_space ing=running_out_of_space idiom=5
VI01   run_out_of_disk_space {ディスクの空き容量が不足}su-  Vsu  third=runs_out_of_disk_space past=ran_out_of_disk_space pastpart=run_out_of_disk_space ing=running_out_of_disk_space idiom=5
# Phrasal verbs and fixed phrases of everyday English and of mail, each one
# Japanese word: "look forward to" is a state, 楽しみにしている; "get home"
# 帰宅する, "get back to you" あなたに連絡する, "stand for" 表す, "take a
# walk" 散歩する, "study abroad" 留学する, "fill in a form" 記入する; "in a
# row" 連続で; "next door" is where, as "here" is (隣にある).
VT01   look_forward_to  {楽しみにしてい}-  VV   third=looks_forward_to past=looked_forward_to pastpart=looked_forward_to ing=looking_forward_to idiom=5 takes=ing
VI01   get_home     {帰宅}su-    Vsu  third=gets_home past=got_home pastpart=got_home ing=getting_home idiom=5
VI01   get_there    {着}k-       VCk  third=gets_there past=got_there pastpart=got_there ing=getting_there idiom=5
VI01   get_here     {着}k-       VCk  third=gets_here past=got_here pastpart=got_here ing=getting_here idiom=5
VT01   get_back_to  {連絡}su-    Vsu  third=gets_back_to past=got_back_to pastpart=got_back_to ing=getting_back_to idiom=5 transplant=NP:+ni
# "get back to you with a quote": what the reply brings is what it is
# about (見積もりについて連絡する), not one who comes with it (見積もりと).
VT01   get_back_to_you_with  {連絡}su-  Vsu  third=gets_back_to_you_with past=got_back_to_you_with pastpart=got_back_to_you_with ing=getting_back_to_you_with idiom=5 transplant=NP:+<について>
VT01   get_back_to_us_with   {私達に連絡}su-  Vsu  third=gets_back_to_us_with past=got_back_to_us_with pastpart=got_back_to_us_with ing=getting_back_to_us_with idiom=5 transplant=NP:+<について>
VT01   get_back_to_me_with   {私に連絡}su-  Vsu  third=gets_back_to_me_with past=got_back_to_me_with pastpart=got_back_to_me_with ing=getting_back_to_me_with idiom=5 transplant=NP:+<について>
VT01   get_to       {着}k-       VCk  third=gets_to past=got_to pastpart=got_to ing=getting_to idiom=5 transplant=NP:+ni
VT01   stand_for    {表}s-       VCs  third=stands_for past=stood_for pastpart=stood_for ing=standing_for idiom=5
VI01   take_a_walk  {散歩}su-    Vsu  third=takes_a_walk past=took_a_walk pastpart=taken_a_walk ing=taking_a_walk idiom=5
VI01   go_for_a_walk  {散歩に行}k-  VCik  third=goes_for_a_walk past=went_for_a_walk pastpart=gone_for_a_walk ing=going_for_a_walk idiom=5
VI01   study_abroad  {留学}su-   Vsu  third=studies_abroad past=studied_abroad pastpart=studied_abroad ing=studying_abroad idiom=5
VT01   fill_in      {記入}su-    Vsu  third=fills_in past=filled_in pastpart=filled_in ing=filling_in idiom=5 separable transplant=NP:+ni
VT01   fill_out     {記入}su-    Vsu  third=fills_out past=filled_out pastpart=filled_out ing=filling_out idiom=5 separable transplant=NP:+ni
ADV    in_a_row     {連続で}     ADV  idiom=5
# "on and off" now and then, 断続的に; "by air" in a plane, 飛行機で.
ADV    on_and_off   {断続的に}   ADV  idiom=5
ADV    off_and_on   {断続的に}   ADV  idiom=5
ADV    by_air       {飛行機で}   ADV  idiom=5
# "all day" the whole day, 一日中; "all night" 一晩中; "all afternoon" and the
# other stretches of time, the whole of it (午後ずっと, 一年中), never 全ての.
ADV    all_day      {一日中}     ADV  idiom=5
ADV    all_night    {一晩中}     ADV  idiom=5
ADV    all_morning    {午前中ずっと}  ADV  idiom=5
ADV    all_afternoon  {午後ずっと}    ADV  idiom=5
ADV    all_evening    {夜ずっと}      ADV  idiom=5
ADV    all_week       {一週間ずっと}  ADV  idiom=5
ADV    all_weekend    {週末ずっと}    ADV  idiom=5
ADV    all_month      {一か月ずっと}  ADV  idiom=5
ADV    all_year       {一年中}        ADV  idiom=5
ADV    all_summer     {夏の間ずっと}  ADV  idiom=5
ADV    all_winter     {冬の間ずっと}  ADV  idiom=5
# "X by X" says the doing goes a piece at a time: "line by line" 一行ずつ,
# "one by one" 一つずつ, "little by little" 少しずつ.
ADV    line_by_line      {一行ずつ}      ADV  idiom=5
ADV    word_by_word      {一語ずつ}      ADV  idiom=5
ADV    page_by_page      {一ページずつ}  ADV  idiom=5
ADV    one_by_one        {一つずつ}      ADV  idiom=5
ADV    one_at_a_time     {一つずつ}      ADV  idiom=5
# "8 bits at a time" reads them in one go, 一度に (not a time of day).
ADV    at_a_time         {一度に}        ADV  idiom=5
ADV    step_by_step      {一歩ずつ}      ADV  idiom=5
ADV    little_by_little  {少しずつ}      ADV  idiom=5
ADV    bit_by_bit        {少しずつ}      ADV  idiom=5
ADV    day_by_day        {日に日に}      ADV  idiom=5
ADV    side_by_side      {並んで}        ADV  idiom=5
HERE   next_door    {隣に}       ADV  idiom=5
# Everyday idioms of a textbook, each one Japanese verb or phrase: "have a
# cold" is a state (風邪をひいている); "have a picnic" ピクニックをする; "go
# fishing" 釣りに行く and the other "go -ing" of pastimes; "hand in" 提出する;
# "stay in bed" 寝ている; "on the way home" 帰り道に, "on the way to school"
# 学校へ行く途中で, "all the way to the park" 公園までずっと; "after school"
# 放課後; "twice a year" 年に二回.
VI01   have_a_cold      {風邪をひいてい}-        VV   third=has_a_cold past=had_a_cold pastpart=had_a_cold ing=having_a_cold idiom=5
VI01   have_a_bad_cold  {ひどい風邪をひいてい}-  VV   third=has_a_bad_cold past=had_a_bad_cold pastpart=had_a_bad_cold ing=having_a_bad_cold idiom=5
VI01   catch_a_cold     {風邪をひ}k-             VCk  third=catches_a_cold past=caught_a_cold pastpart=caught_a_cold ing=catching_a_cold idiom=5
VI01   have_a_picnic    {ピクニックを}su-        Vsu  third=has_a_picnic past=had_a_picnic pastpart=had_a_picnic ing=having_a_picnic idiom=5
VI01   go_fishing       {釣りに行}k-             VCik third=goes_fishing past=went_fishing pastpart=gone_fishing ing=going_fishing idiom=5
VI01   go_swimming      {泳ぎに行}k-             VCik third=goes_swimming past=went_swimming pastpart=gone_swimming ing=going_swimming idiom=5
VI01   go_shopping      {買い物に行}k-           VCik third=goes_shopping past=went_shopping pastpart=gone_shopping ing=going_shopping idiom=5
VI01   go_skiing        {スキーに行}k-           VCik third=goes_skiing past=went_skiing pastpart=gone_skiing ing=going_skiing idiom=5
VI01   go_camping       {キャンプに行}k-         VCik third=goes_camping past=went_camping pastpart=gone_camping ing=going_camping idiom=5
VI01   go_hiking        {ハイキングに行}k-       VCik third=goes_hiking past=went_hiking pastpart=gone_hiking ing=going_hiking idiom=5
VT01   hand_in          {提出}su-                Vsu  third=hands_in past=handed_in pastpart=handed_in ing=handing_in idiom=5 separable
VI01   stay_in_bed      {寝てい}-                VV   third=stays_in_bed past=stayed_in_bed pastpart=stayed_in_bed ing=staying_in_bed idiom=5
# Staying so is being so: "stays open until midnight" 開いている, "stay
# awake" 起きている; "stay up late" 夜更かしする.
VI01   stay_open        {開いてい}-              VV   third=stays_open past=stayed_open pastpart=stayed_open ing=staying_open idiom=5
VI01   stay_awake       {起きてい}-              VV   third=stays_awake past=stayed_awake pastpart=stayed_awake ing=staying_awake idiom=5
VI01   stay_up          {夜更かし}su-            Vsu  third=stays_up past=stayed_up pastpart=stayed_up ing=staying_up idiom=5
VI01   stay_up_late     {夜更かし}su-            Vsu  third=stays_up_late past=stayed_up_late pastpart=stayed_up_late ing=staying_up_late idiom=5
ADV    on_the_way_home  {帰り道に}               ADV  idiom=5
ADV    on_my_way_home   {帰り道に}               ADV  idiom=5
ADV    on_our_way_home  {帰り道に}               ADV  idiom=5
ADV    on_his_way_home  {帰り道に}               ADV  idiom=5
ADV    on_her_way_home  {帰り道に}               ADV  idiom=5
PREP   on_the_way_to    {へ行く途中で}           idiom=5
PREP   on_my_way_to     {へ行く途中で}           idiom=5
PREP   all_the_way_to   {までずっと}             idiom=5
ADV    after_school     {放課後}                 ADV  idiom=5
# Meeting and finding by chance: "run into" a friend 偶然会う, "come
# across" a book 偶然見つける; "get along with" 仲良くしている (a state);
# "drop by" 立ち寄る; "fall asleep" 眠り込む.
VT01   run_into         {偶然会}w-               VCw  third=runs_into past=ran_into pastpart=run_into ing=running_into idiom=5 transplant=NP:+ni
VT01   come_across      {偶然見つけ}-            VV   third=comes_across past=came_across pastpart=come_across ing=coming_across idiom=5
VT01   get_along_with   {仲良くしてい}-          VV   third=gets_along_with past=got_along_with pastpart=got_along_with ing=getting_along_with idiom=5 transplant=NP:+<と>
VT01   get_on_well_with     {うまくやってい}-    VV   third=gets_on_well_with past=got_on_well_with pastpart=got_on_well_with ing=getting_on_well_with idiom=5 transplant=NP:+<と>
VT01   get_along_well_with  {うまくやってい}-    VV   third=gets_along_well_with past=got_along_well_with pastpart=got_along_well_with ing=getting_along_well_with idiom=5 transplant=NP:+<と>
VT01   drop_by          {立ち寄}r-               VCr  third=drops_by past=dropped_by ing=dropping_by idiom=5 transplant=NP:+ni
VI01   drop_by          {立ち寄}r-               VCr  third=drops_by past=dropped_by ing=dropping_by idiom=5
VI01   fall_asleep      {眠り込}m-               VCm  third=falls_asleep past=fell_asleep pastpart=fallen_asleep ing=falling_asleep idiom=5
# Sayings and idioms of everyday talk: "a piece of cake" 朝飯前, "raining
# cats and dogs" 土砂降りの雨が降る, "break a leg" 頑張る (said to wish luck),
# "under the weather" 体調が悪い, "practice makes perfect" 習うより慣れろ.
N      piece_of_cake    {朝飯前}                 N    idiom=5
VI01   rain_cats_and_dogs  {土砂降りの雨が降}r-  VCr  third=rains_cats_and_dogs past=rained_cats_and_dogs ing=raining_cats_and_dogs idiom=5
VI01   break_a_leg      {頑張}r-                 VCr  third=breaks_a_leg past=broke_a_leg pastpart=broken_a_leg ing=breaking_a_leg idiom=5
ADJ    under_the_weather  {体調が悪}-            ADJ  idiom=5
HELLO  practice_makes_perfect  {習うより慣れろ}  OTHER  idiom=5
ADV    once_a_day       {一日に一回}             ADV  idiom=5
ADV    twice_a_day      {一日に二回}             ADV  idiom=5
ADV    once_a_week      {週に一回}               ADV  idiom=5
ADV    twice_a_week     {週に二回}               ADV  idiom=5
ADV    once_a_month     {月に一回}               ADV  idiom=5
ADV    twice_a_month    {月に二回}               ADV  idiom=5
ADV    once_a_year      {年に一回}               ADV  idiom=5
ADV    twice_a_year     {年に二回}               ADV  idiom=5
# A length of time said of the doing, before its verb: "for a week"
# 一週間, "for a moment" 少しの間, "a while" しばらく; never "for" of the
# noun before it (was 週のための京都, 瞬間のためのドア).
ADV    for_an_hour      {一時間}                 ADV  idiom=5
ADV    for_a_while      {しばらく}               ADV  idiom=5
N      a_while          {しばらく}               N    idiom=5  sem=time
ADV    after_a_while    {しばらくして}           ADV  idiom=5
ADV    a_while_ago      {少し前に}               ADV  idiom=5
ADV    for_a_moment     {少しの間}               ADV  idiom=5
ADV    for_a_second     {少しの間}               ADV  idiom=5
ADV    for_a_minute     {少しの間}               ADV  idiom=5
ADV    in_a_moment      {すぐに}                 ADV  idiom=5
ADV    for_a_long_time  {長い間}                 ADV  idiom=5
ADV    for_a_day        {一日}                   ADV  idiom=5
ADV    for_a_night      {一晩}                   ADV  idiom=5
ADV    for_a_week       {一週間}                 ADV  idiom=5
ADV    for_a_month      {一か月}                 ADV  idiom=5
ADV    for_a_year       {一年間}                 ADV  idiom=5
ADV    for_many_years   {長年}                   ADV  idiom=5
ADV    for_a_couple_of_hours  {二、三時間}       ADV  idiom=5
ADV    for_a_couple_of_days   {二、三日}         ADV  idiom=5
ADV    for_a_couple_of_weeks  {二、三週間}       ADV  idiom=5
ADV    for_half_an_hour       {三十分}           ADV  idiom=5
ADV    for_an_hour_and_a_half {一時間半}         ADV  idiom=5
ADV    in_half_an_hour        {三十分後に}       ADV  idiom=5
# "half an hour", "an hour and a half": a length of time as a number and
# its unit are (三十分待った, 一時間半後に).
N      half_an_hour      {三十分}    N  idiom=5  sem=time
N      an_hour_and_a_half  {一時間半}  N  idiom=5  sem=time
# "wait a moment": a little, 少し待つ.
VI01   wait_a_moment    {少し待}t-               VCt  third=waits_a_moment past=waited_a_moment ing=waiting_a_moment idiom=5
VI01   wait_a_minute    {少し待}t-               VCt  third=waits_a_minute past=waited_a_minute ing=waiting_a_minute idiom=5
# "a present" is a gift (プレゼント); the adjective and the verb keep their
# own readings.
N      present     {プレゼント}  N  sem=product,gift
ADJ    present     {現在}-       NAno
VT01   present     {提示}su-     Vsu
# "later" after a verb says when: 後で ("Please call me later.").
ADV    later       {後で}        ADV
# Everyday phrasal verbs by their particle, each one verb of Japanese.  A
# line without idiom=5 is a verb whose words are also read apart ("sleep in
# a tent", "given in units"), which the parse chooses between, or one of
# readings that the subject's or object's class chooses between (obj=, subj=):
# two idiom=5 readings of one span leave the object no say.
# up: cheering, hanging up the phone (切る) or a coat (掛ける), signing up,
# catching up, putting up with, bringing up a child, breaking up, using up,
# filling up, looking up to, turning up, dressing up, lining up, saving up,
# tidying up, throwing up, shutting up, speaking up, getting together.
VI01   cheer_up         {元気を出}s-       VCs  third=cheers_up past=cheered_up ing=cheering_up idiom=5
VI01   hang_up          {電話を切}r-       VCr  third=hangs_up past=hung_up ing=hanging_up
VT01   hang_up          {掛け}-          VV   third=hangs_up past=hung_up ing=hanging_up separable
VT01   hang_up          {切}r-          VCr  third=hangs_up past=hung_up ing=hanging_up obj=machine p=-5 separable
VI01   sign_up          {登録}su-        Vsu  third=signs_up past=signed_up ing=signing_up idiom=5
VT01   sign_up_for      {申し込}m-        VCm  third=signs_up_for past=signed_up_for ing=signing_up_for idiom=5 transplant=NP:+ni
VI01   catch_up         {追いつ}k-        VCk  third=catches_up past=caught_up ing=catching_up idiom=5
VT01   catch_up_with    {追いつ}k-        VCk  third=catches_up_with past=caught_up_with ing=catching_up_with idiom=5 transplant=NP:+ni
VT01   keep_up_with     {ついてい}k-       VCik third=keeps_up_with past=kept_up_with ing=keeping_up_with idiom=5 transplant=NP:+ni
VT01   put_up_with      {我慢}su-        Vsu  third=puts_up_with past=put_up_with ing=putting_up_with idiom=5
VT01   bring_up         {育て}-          VV   third=brings_up past=brought_up ing=bringing_up separable
VT01   bring_up         {持ち出}s-         VCs  third=brings_up past=brought_up ing=bringing_up obj=concern,mental_object,information p=-5 separable
VI01   break_up         {別れ}-          VV   third=breaks_up past=broke_up pastpart=broken_up ing=breaking_up
VT01   break_up_with    {別れ}-          VV   third=breaks_up_with past=broke_up_with pastpart=broken_up_with ing=breaking_up_with idiom=5 transplant=NP:+<と>
VT01   use_up           {使い果た}s-       VCs  third=uses_up past=used_up ing=using_up idiom=5 separable
VT01   fill_up          {いっぱいに}su-     Vsu  third=fills_up past=filled_up ing=filling_up idiom=5 separable
VT01   look_up_to       {尊敬}su-        Vsu  third=looks_up_to past=looked_up_to ing=looking_up_to idiom=5
VT01   turn_up          {上げ}-          VV   third=turns_up past=turned_up ing=turning_up separable
VT01   turn_up          {音量を上げ}-      VV   third=turns_up past=turned_up ing=turning_up obj=machine p=-5 separable transplant=NP:+<の>
VI01   turn_up          {現れ}-           VV   third=turns_up past=turned_up ing=turning_up
VI01   dress_up         {着飾}r-         VCr  third=dresses_up past=dressed_up ing=dressing_up idiom=5
VI01   line_up          {並}b-          VCb  third=lines_up past=lined_up ing=lining_up idiom=5
VI01   save_up          {貯金}su-        Vsu  third=saves_up past=saved_up ing=saving_up idiom=5
VT01   tidy_up          {片付け}-         VV   third=tidies_up past=tidied_up ing=tidying_up idiom=5 separable
VI01   throw_up         {吐}k-          VCk  third=throws_up past=threw_up pastpart=thrown_up ing=throwing_up idiom=5
VI01   shut_up          {黙}r-          VCr  third=shuts_up past=shut_up ing=shutting_up idiom=5
VI01   speak_up         {大きな声で話}s-     VCs  third=speaks_up past=spoke_up pastpart=spoken_up ing=speaking_up idiom=5
VI01   get_together     {集ま}r-         VCr  third=gets_together past=got_together ing=getting_together idiom=5
VI01   split_up         {分かれ}-         VV   third=splits_up past=split_up pastpart=split_up ing=splitting_up idiom=5
VT01   stand_up_for     {かば}w-          VCw  third=stands_up_for past=stood_up_for pastpart=stood_up_for ing=standing_up_for idiom=5
# Up in the office: wrapping up a meeting 締めくくる, catching up on work
# (の遅れを取り戻す), putting a plan together まとめる, someone turning up
# (現れる), bringing up a point one raises (持ち出す) beside a child one
# raises (育てる), and keeping up good work (その調子で頑張る).
VT01   wrap_up          {締めくく}r-       VCr  third=wraps_up past=wrapped_up ing=wrapping_up idiom=5 separable
VT01   catch_up_on      {遅れを取り戻}s-    VCs  third=catches_up_on past=caught_up_on ing=catching_up_on idiom=5 transplant=NP:+<の>
VT01   put_together     {まとめ}-          VV   third=puts_together past=put_together pastpart=put_together ing=putting_together idiom=5 separable
VI01   keep_up_the_good_work   {その調子で頑張}r-  VCr  third=keeps_up_the_good_work past=kept_up_the_good_work ing=keeping_up_the_good_work idiom=5
VI01   keep_up_the_great_work  {その調子で頑張}r-  VCr  third=keeps_up_the_great_work past=kept_up_the_great_work ing=keeping_up_the_great_work idiom=5
# down: lying down, putting a thing down, letting someone down, settling
# down, looking down on, coming down with an illness.
VI01   lie_down         {横にな}r-        VCr  third=lies_down past=lay_down pastpart=lain_down ing=lying_down idiom=5
VT01   put_down         {置}k-          VCk  third=puts_down past=put_down ing=putting_down idiom=5 separable
VT01   let_down         {がっかりさせ}-      VV   third=lets_down past=let_down ing=letting_down idiom=5 separable
VI01   settle_down      {落ち着}k-        VCk  third=settles_down past=settled_down ing=settling_down idiom=5
VT01   look_down_on     {見下}s-         VCs  third=looks_down_on past=looked_down_on ing=looking_down_on idiom=5
VT01   come_down_with   {かか}r-         VCr  third=comes_down_with past=came_down_with pastpart=come_down_with ing=coming_down_with idiom=5 transplant=NP:+ni
# Narrowing choices down 絞り込む; stepping down from a post 辞任する.
VT01   narrow_down      {絞り込}m-        VCm  third=narrows_down past=narrowed_down ing=narrowing_down idiom=5 separable
VI01   step_down        {辞任}su-        Vsu  third=steps_down past=stepped_down ing=stepping_down idiom=5
# out: working out at a gym, selling out, putting out a fire, dropping
# out, handing out, taking out the rubbish, watching out, a fire breaking
# out, hanging out, checking out of a hotel, passing out.
VI01   work_out         {運動}su-        Vsu  third=works_out past=worked_out ing=working_out subj=human
VI01   work_out         {うまくい}k-       VCik third=works_out past=worked_out ing=working_out
VT01   work_out         {考え出}s-        VCs  third=works_out past=worked_out ing=working_out separable
VI01   sell_out         {売り切れ}-        VV   third=sells_out past=sold_out ing=selling_out idiom=5
VT01   put_out          {消}s-          VCs  third=puts_out past=put_out ing=putting_out idiom=5 separable
VI01   drop_out         {中退}su-        Vsu  third=drops_out past=dropped_out ing=dropping_out idiom=5
VT01   drop_out_of      {中退}su-        Vsu  third=drops_out_of past=dropped_out_of ing=dropping_out_of idiom=5
VT01   hand_out         {配}r-          VCr  third=hands_out past=handed_out ing=handing_out idiom=5 separable
VT01   give_out         {配}r-          VCr  third=gives_out past=gave_out pastpart=given_out ing=giving_out idiom=5 separable
VT01   take_out         {出}s-          VCs  third=takes_out past=took_out pastpart=taken_out ing=taking_out idiom=5 separable
VI01   watch_out        {気をつけ}-        VV   third=watches_out past=watched_out ing=watching_out idiom=5
VT01   watch_out_for    {気をつけ}-        VV   third=watches_out_for past=watched_out_for ing=watching_out_for idiom=5 transplant=NP:+ni
VT01   look_out_for     {気をつけ}-        VV   third=looks_out_for past=looked_out_for ing=looking_out_for idiom=5 transplant=NP:+ni
VI01   break_out        {起こ}r-         VCr  third=breaks_out past=broke_out pastpart=broken_out ing=breaking_out idiom=5
VI01   hang_out         {遊}b-          VCb  third=hangs_out past=hung_out ing=hanging_out idiom=5
VT01   check_out_of     {チェックアウト}su-   Vsu  third=checks_out_of past=checked_out_of ing=checking_out_of idiom=5
VI01   pass_out         {気を失}w-        VCw  third=passes_out past=passed_out ing=passing_out idiom=5
# Sending letters out 送る, laying workers off 解雇する, rolling a system
# out 導入する, working a plan out 考え出す.
VT01   send_out         {送}r-          VCr  third=sends_out past=sent_out ing=sending_out idiom=5 separable
VT01   lay_off          {解雇}su-        Vsu  third=lays_off past=laid_off ing=laying_off idiom=5 separable
VT01   roll_out         {導入}su-        Vsu  third=rolls_out past=rolled_out ing=rolling_out idiom=5 separable
# in: checking in, giving in, moving in, sleeping in, breaking into a
# house, turning in work.
VI01   check_in         {チェックイン}su-    Vsu  third=checks_in past=checked_in ing=checking_in
VI01   give_in          {降参}su-        Vsu  third=gives_in past=gave_in pastpart=given_in ing=giving_in
VT01   give_in_to       {屈}su-          Vsu  third=gives_in_to past=gave_in_to pastpart=given_in_to ing=giving_in_to idiom=5 transplant=NP:+ni
VI01   move_in          {引っ越して来}-      Vku  third=moves_in past=moved_in ing=moving_in
VI01   sleep_in         {寝坊}su-        Vsu  third=sleeps_in past=slept_in ing=sleeping_in
VT01   break_into       {侵入}su-        Vsu  third=breaks_into past=broke_into pastpart=broken_into ing=breaking_into idiom=5 transplant=NP:+ni
VT01   turn_in          {提出}su-        Vsu  third=turns_in past=turned_in ing=turning_in idiom=5 separable
# on: holding on, keeping on doing, counting on someone, working on a task.
VI01   hold_on          {待}t-          VCt  third=holds_on past=held_on ing=holding_on
VT01   keep_on          {続け}-          VV   third=keeps_on past=kept_on ing=keeping_on idiom=5 takes=ing
VT01   count_on         {頼りに}su-       Vsu  third=counts_on past=counted_on ing=counting_on idiom=5
# off: calling off, setting off, showing off, seeing off, dropping off.
VT01   call_off         {中止}su-        Vsu  third=calls_off past=called_off ing=calling_off idiom=5 separable
VI01   set_off          {出発}su-        Vsu  third=sets_off past=set_off ing=setting_off
VI01   show_off         {自慢}su-        Vsu  third=shows_off past=showed_off pastpart=shown_off ing=showing_off idiom=5
VT01   show_off         {見せびらか}s-      VCs  third=shows_off past=showed_off pastpart=shown_off ing=showing_off separable
VT01   see_off          {見送}r-         VCr  third=sees_off past=saw_off pastpart=seen_off ing=seeing_off idiom=5 separable
VT01   drop_off         {降ろ}s-         VCs  third=drops_off past=dropped_off ing=dropping_off idiom=5 separable
# Showing a thing off 見せびらかす; holding off on an order 保留する.
VT01   hold_off_on      {保留}su-        Vsu  third=holds_off_on past=held_off_on ing=holding_off_on idiom=5
# On: passing a message on 伝える, taking on work 引き受ける; holding on a
# moment on the phone is waiting a little (少し待つ).
VT01   pass_on          {伝え}-          VV   third=passes_on past=passed_on ing=passing_on idiom=5 separable
VT01   take_on          {引き受け}-        VV   third=takes_on past=took_on pastpart=taken_on ing=taking_on idiom=5 separable
VI01   hold_on_a_moment {少し待}t-        VCt  third=holds_on_a_moment past=held_on_a_moment ing=holding_on_a_moment idiom=5
VI01   hold_on_a_minute {少し待}t-        VCt  third=holds_on_a_minute past=held_on_a_minute ing=holding_on_a_minute idiom=5
VI01   hold_on_a_second {少し待}t-        VCt  third=holds_on_a_second past=held_on_a_second ing=holding_on_a_second idiom=5
# away: giving away, passing away, getting away.
VT01   give_away        {あげ}-          VV   third=gives_away past=gave_away pastpart=given_away ing=giving_away idiom=5 separable
VI01   pass_away        {亡くな}r-        VCr  third=passes_away past=passed_away ing=passing_away idiom=5
VI01   get_away         {逃げ}-          VV   third=gets_away past=got_away ing=getting_away idiom=5
# back: calling back, bringing and taking back, looking back.
VT01   call_back        {折り返し電話}su-    Vsu  third=calls_back past=called_back ing=calling_back idiom=5 separable transplant=NP:+ni
VI01   call_back        {折り返し電話}su-    Vsu  third=calls_back past=called_back ing=calling_back idiom=5
VT01   bring_back       {返}s-          VCs  third=brings_back past=brought_back ing=bringing_back idiom=5 separable
VT01   send_back        {返送}su-        Vsu  third=sends_back past=sent_back ing=sending_back idiom=5 separable
VT01   take_back        {返}s-          VCs  third=takes_back past=took_back pastpart=taken_back ing=taking_back idiom=5 separable
VI01   look_back        {振り返}r-        VCr  third=looks_back past=looked_back ing=looking_back idiom=5
VT01   look_back_on     {振り返}r-        VCr  third=looks_back_on past=looked_back_on ing=looking_back_on idiom=5
VI01   get_back         {戻}r-          VCr  third=gets_back past=got_back ing=getting_back
VT01   get_back         {取り戻}s-        VCs  third=gets_back past=got_back ing=getting_back separable
# over: coming over, getting over, thinking and looking over, taking
# over, going over, falling over.
VI01   come_over        {遊びに来}-        Vku  third=comes_over past=came_over pastpart=come_over ing=coming_over idiom=5
VT01   get_over         {乗り越え}-        VV   third=gets_over past=got_over ing=getting_over
# Getting over an illness is being cured of it: 風邪が治る.
VT01   get_over         {治}r-           VCr  third=gets_over past=got_over ing=getting_over obj=illness p=-5 transplant=NP:+ga
VT01   think_over       {よく考え}-        VV   third=thinks_over past=thought_over ing=thinking_over idiom=5 separable
VT01   look_over        {目を通}s-        VCs  third=looks_over past=looked_over ing=looking_over idiom=5 separable transplant=NP:+ni
VT01   take_over        {引き継}g-        VCg  third=takes_over past=took_over pastpart=taken_over ing=taking_over idiom=5 separable
VT01   hand_over        {渡}s-          VCs  third=hands_over past=handed_over ing=handing_over idiom=5 separable
VT01   go_over          {見直}s-         VCs  third=goes_over past=went_over pastpart=gone_over ing=going_over idiom=5
VI01   fall_over        {転}b-          VCb  third=falls_over past=fell_over pastpart=fallen_over ing=falling_over idiom=5
# after, into, for, through, around, along: taking after a parent,
# running after, looking into, bumping into, leaving for a place,
# applying for, paying for, caring for, looking through, looking around,
# turning around, showing round, coming along.
VT01   take_after       {似てい}-         VV   third=takes_after past=took_after pastpart=taken_after ing=taking_after idiom=5 transplant=NP:+ni
VT01   run_after        {追いか}k-        VCk  third=runs_after past=ran_after pastpart=run_after ing=running_after idiom=5
VT01   look_into        {調べ}-          VV   third=looks_into past=looked_into ing=looking_into idiom=5
VT01   bump_into        {偶然会}w-        VCw  third=bumps_into past=bumped_into ing=bumping_into idiom=5 transplant=NP:+ni
VT01   turn_into        {変わ}r-         VCr  third=turns_into past=turned_into ing=turning_into transplant=NP:+ni
VT01   get_into         {乗}r-          VCr  third=gets_into past=got_into ing=getting_into obj=vehicle transplant=NP:+ni
VT01   leave_for        {出発}su-        Vsu  third=leaves_for past=left_for ing=leaving_for obj=place transplant=NP:+<へ>
VT01   apply_for        {応募}su-        Vsu  third=applies_for past=applied_for ing=applying_for idiom=5 transplant=NP:+ni
VT01   pay_for          {代金を払}w-       VCw  third=pays_for past=paid_for ing=paying_for idiom=5 transplant=NP:+<の>
VT01   care_for         {世話を}su-       Vsu  third=cares_for past=cared_for ing=caring_for idiom=5 transplant=NP:+<の>
VT01   look_through     {目を通}s-        VCs  third=looks_through past=looked_through ing=looking_through idiom=5 transplant=NP:+ni
VT01   look_around      {見て回}r-        VCr  third=looks_around past=looked_around ing=looking_around idiom=5
VI01   turn_around      {振り向}k-        VCk  third=turns_around past=turned_around ing=turning_around idiom=5
VT01   show_around      {案内}su-        Vsu  third=shows_around past=showed_around pastpart=shown_around ing=showing_around idiom=5 separable
# "take the costs into account": weighing them (考慮する), the object also
# between the verb and its particle.
VT01   take_into_account  {考慮}su-      Vsu  third=takes_into_account past=took_into_account pastpart=taken_into_account ing=taking_into_account idiom=5 separable=into_account
VI01   come_along       {一緒に来}-        Vku  third=comes_along past=came_along pastpart=come_along ing=coming_along idiom=5
# Through, ahead, for, with, about: getting through a crisis 乗り越える, a
# deal falling through (失敗に終わる), going ahead (先に進む) and going ahead
# with a plan (進める), covering for a colleague (の代わりを務める), "bear
# with me" asking for patience (辛抱する), calling about a matter (の件で
# 電話する).
VT01   get_through      {乗り越え}-        VV   third=gets_through past=got_through ing=getting_through
VI01   fall_through     {失敗に終わ}r-      VCr  third=falls_through past=fell_through pastpart=fallen_through ing=falling_through idiom=5
VI01   go_ahead         {先に進}m-        VCm  third=goes_ahead past=went_ahead pastpart=gone_ahead ing=going_ahead idiom=5
VT01   go_ahead_with    {進め}-          VV   third=goes_ahead_with past=went_ahead_with pastpart=gone_ahead_with ing=going_ahead_with idiom=5
VT01   cover_for        {代わりを務め}-     VV   third=covers_for past=covered_for ing=covering_for idiom=5 transplant=NP:+<の>
VI01   bear_with_me     {辛抱}su-        Vsu  third=bears_with_me past=bore_with_me pastpart=borne_with_me ing=bearing_with_me idiom=5
VI01   bear_with_us     {辛抱}su-        Vsu  third=bears_with_us past=bore_with_us pastpart=borne_with_us ing=bearing_with_us idiom=5
VT01   call_about       {電話}su-        Vsu  third=calls_about past=called_about ing=calling_about idiom=5 transplant=NP:+<の件で>
VT01   laugh_at         {笑}w-          VCw  third=laughs_at past=laughed_at ing=laughing_at idiom=5
VT01   believe_in       {信じ}-          VV   third=believes_in past=believed_in ing=believing_in idiom=5
VT01   get_used_to      {慣れ}-          VV   third=gets_used_to past=got_used_to ing=getting_used_to idiom=5 takes=ing transplant=NP:+ni
VT01   fall_in_love_with {恋を}su-        Vsu  third=falls_in_love_with past=fell_in_love_with pastpart=fallen_in_love_with ing=falling_in_love_with idiom=5 transplant=NP:+ni
VT01   get_rid_of       {取り除}k-        VCk  third=gets_rid_of past=got_rid_of ing=getting_rid_of idiom=5
VI01   come_true        {かな}w-         VCw  third=comes_true past=came_true pastpart=come_true ing=coming_true idiom=5
VI01   get_along        {仲良くしてい}-      VV   third=gets_along past=got_along ing=getting_along idiom=5
# on, over, about, like: a party goes on (続く); moving on to the next
# thing (に進む); thinking about a thing
# (について考える); looking like a person (に似ている) or a thing (のように見える).
VI01   go_on            {続}k-          VCk  third=goes_on past=went_on pastpart=gone_on ing=going_on
VT01   move_on_to       {進}m-          VCm  third=moves_on_to past=moved_on_to ing=moving_on_to idiom=5 transplant=NP:+ni
VT01   think_about      {考え}-          VV   third=thinks_about past=thought_about ing=thinking_about transplant=NP:+<について>
VT01   look_like        {見え}-           VV   third=looks_like past=looked_like ing=looking_like transplant=NP:+<のように>
VT01   look_like        {似てい}-         VV   third=looks_like past=looked_like ing=looking_like obj=human p=-5 transplant=NP:+ni
# Staying in touch 連絡を取り合う, getting in touch に連絡する, keeping
# quiet 静かにする; milk going bad 腐る; getting lost 道に迷う, married
# 結婚する, better (of health) 良くなる; getting worse, dark, cold, late,
# old or sick is becoming so (悪くなる, 暗くなる, 病気になる), getting tired,
# angry or wet a verb of its own (疲れる, 怒る, 濡れる).
VI01   keep_in_touch    {連絡を取り合}w-     VCw  third=keeps_in_touch past=kept_in_touch ing=keeping_in_touch idiom=5
VT01   get_in_touch_with {連絡}su-        Vsu  third=gets_in_touch_with past=got_in_touch_with ing=getting_in_touch_with idiom=5 transplant=NP:+ni
VI01   keep_quiet       {静かに}su-       Vsu  third=keeps_quiet past=kept_quiet ing=keeping_quiet idiom=5
VI01   go_bad           {腐}r-          VCr  third=goes_bad past=went_bad pastpart=gone_bad ing=going_bad idiom=5
VI01   get_lost         {道に迷}w-        VCw  third=gets_lost past=got_lost ing=getting_lost idiom=5
VI01   get_married      {結婚}su-        Vsu  third=gets_married past=got_married ing=getting_married idiom=5
VI01   get_better       {良くな}r-        VCr  third=gets_better past=got_better ing=getting_better
VI01   get_worse        {悪くな}r-           VCr  third=gets_worse past=got_worse ing=getting_worse idiom=5
VI01   get_dark         {暗くな}r-           VCr  third=gets_dark past=got_dark ing=getting_dark
VI01   get_cold         {寒くな}r-           VCr  third=gets_cold past=got_cold ing=getting_cold
VI01   get_warm         {暖かくな}r-          VCr  third=gets_warm past=got_warm ing=getting_warm
VI01   get_hot          {暑くな}r-           VCr  third=gets_hot past=got_hot ing=getting_hot
VI01   get_late         {遅くな}r-           VCr  third=gets_late past=got_late ing=getting_late idiom=5
VI01   get_old          {年を取}r-           VCr  third=gets_old past=got_old ing=getting_old
VI01   get_sick         {病気にな}r-          VCr  third=gets_sick past=got_sick ing=getting_sick idiom=5
VI01   get_well         {良くな}r-           VCr  third=gets_well past=got_well ing=getting_well
VI01   get_tired        {疲れ}-             VV   third=gets_tired past=got_tired ing=getting_tired idiom=5
VI01   get_angry        {怒}r-             VCr  third=gets_angry past=got_angry ing=getting_angry idiom=5
VI01   get_wet          {濡れ}-             VV   third=gets_wet past=got_wet ing=getting_wet
VI01   get_hungry       {お腹がす}k-          VCk  third=gets_hungry past=got_hungry ing=getting_hungry idiom=5
VI01   get_bored        {退屈}su-           Vsu  third=gets_bored past=got_bored ing=getting_bored idiom=5
# Idioms: "make it" somewhere in time 間に合う, "get the hang of" a thing
# 慣れる, "take it easy" 気楽にする, "call it a day" 終わりにする, "break the
# ice" 打ち解ける.
VI01   make_it          {間に合}w-        VCw  third=makes_it past=made_it ing=making_it
VT01   make_it_to       {間に合}w-        VCw  third=makes_it_to past=made_it_to ing=making_it_to idiom=5 transplant=NP:+ni
VT01   get_the_hang_of  {慣れ}-          VV   third=gets_the_hang_of past=got_the_hang_of ing=getting_the_hang_of idiom=5 transplant=NP:+ni
VI01   take_it_easy     {気楽に}su-       Vsu  third=takes_it_easy past=took_it_easy pastpart=taken_it_easy ing=taking_it_easy idiom=5
VI01   call_it_a_day    {終わりに}su-      Vsu  third=calls_it_a_day past=called_it_a_day ing=calling_it_a_day idiom=5
VI01   break_the_ice    {打ち解け}-        VV   third=breaks_the_ice past=broke_the_ice pastpart=broken_the_ice ing=breaking_the_ice idiom=5
# Idioms of work and study whose words say little of their sense: "hit the
# books" 猛勉強する, "keep track of" 把握する, "lose track of time" 時間を
# 忘れる, "take part in" に参加する, "take advantage of" 利用する, "keep in
# mind" (also "keep this in mind") 留意する, "make up one's mind" 決心する,
# "change one's mind" 気が変わる, "do one's best" 最善を尽くす, "make
# progress" 進展がある, "make sense" 理にかなっている, "make friends with"
# と友達になる, "be running late" 遅れる, "work from home" 在宅勤務する,
# "leave a message" 伝言を残す, "take notes" メモを取る, "take a day off"
# 休みを取る, "take a sick day" 病欠する, "do me a favor" お願いを聞く,
# "give me a hand" 手伝う, "keep me posted" 随時知らせる, "set aside" money
# 取って置く, "make fun of" からかう, "pay a visit to" 訪ねる, "have a seat"
# 座る, "keep going" 進み続ける, "give me a call" 私に電話する.
VI01   hit_the_books      {猛勉強}su-       Vsu  third=hits_the_books past=hit_the_books pastpart=hit_the_books ing=hitting_the_books idiom=5
VT01   set_aside          {取って置}k-      VCk  third=sets_aside past=set_aside pastpart=set_aside ing=setting_aside idiom=5 separable
VT01   make_fun_of        {からか}w-        VCw  third=makes_fun_of past=made_fun_of ing=making_fun_of idiom=5
VT01   pay_a_visit_to     {訪ね}-          VV   third=pays_a_visit_to past=paid_a_visit_to ing=paying_a_visit_to idiom=5
VI01   have_a_seat        {座}r-           VCr  third=has_a_seat past=had_a_seat pastpart=had_a_seat ing=having_a_seat idiom=5
VI01   keep_going         {進み続け}-        VV   third=keeps_going past=kept_going ing=keeping_going idiom=5
VI01   give_me_a_call     {私に電話}su-      Vsu  third=gives_me_a_call past=gave_me_a_call pastpart=given_me_a_call ing=giving_me_a_call idiom=5
VI01   give_us_a_call     {私達に電話}su-    Vsu  third=gives_us_a_call past=gave_us_a_call pastpart=given_us_a_call ing=giving_us_a_call idiom=5
VI01   give_you_a_call    {あなたに電話}su-   Vsu  third=gives_you_a_call past=gave_you_a_call pastpart=given_you_a_call ing=giving_you_a_call idiom=5
VI01   give_him_a_call    {彼に電話}su-      Vsu  third=gives_him_a_call past=gave_him_a_call pastpart=given_him_a_call ing=giving_him_a_call idiom=5
VI01   give_her_a_call    {彼女に電話}su-    Vsu  third=gives_her_a_call past=gave_her_a_call pastpart=given_her_a_call ing=giving_her_a_call idiom=5
VT01   keep_track_of      {把握}su-        Vsu  third=keeps_track_of past=kept_track_of ing=keeping_track_of idiom=5
VT01   lose_track_of      {見失}w-         VCw  third=loses_track_of past=lost_track_of ing=losing_track_of idiom=5
VI01   lose_track_of_time {時間を忘れ}-      VV   third=loses_track_of_time past=lost_track_of_time ing=losing_track_of_time idiom=5
VT01   take_part_in       {参加}su-        Vsu  third=takes_part_in past=took_part_in pastpart=taken_part_in ing=taking_part_in idiom=5 transplant=NP:+ni
VT01   have_trouble       {苦労}su-        Vsu  third=has_trouble past=had_trouble ing=having_trouble idiom=5 takes=ing transplant=NP:+ni
VT01   have_difficulty    {苦労}su-        Vsu  third=has_difficulty past=had_difficulty ing=having_difficulty idiom=5 takes=ing transplant=NP:+ni
VT01   take_advantage_of  {利用}su-        Vsu  third=takes_advantage_of past=took_advantage_of pastpart=taken_advantage_of ing=taking_advantage_of idiom=5
VT01   keep_in_mind       {留意}su-        Vsu  third=keeps_in_mind past=kept_in_mind ing=keeping_in_mind idiom=5 takes=that transplant=NP:+ni separable=in_mind
VT01   bear_in_mind       {留意}su-        Vsu  third=bears_in_mind past=bore_in_mind pastpart=borne_in_mind ing=bearing_in_mind idiom=5 takes=that transplant=NP:+ni separable=in_mind
VI01   make_up_my_mind    {決心}su-        Vsu  third=makes_up_my_mind past=made_up_my_mind ing=making_up_my_mind idiom=5
VI01   make_up_your_mind  {決心}su-        Vsu  third=makes_up_your_mind past=made_up_your_mind ing=making_up_your_mind idiom=5
VI01   make_up_his_mind   {決心}su-        Vsu  third=makes_up_his_mind past=made_up_his_mind ing=making_up_his_mind idiom=5
VI01   make_up_her_mind   {決心}su-        Vsu  third=makes_up_her_mind past=made_up_her_mind ing=making_up_her_mind idiom=5
VI01   make_up_our_minds  {決心}su-        Vsu  third=makes_up_our_minds past=made_up_our_minds ing=making_up_our_minds idiom=5
VI01   make_up_their_minds {決心}su-       Vsu  third=makes_up_their_minds past=made_up_their_minds ing=making_up_their_minds idiom=5
VI01   change_my_mind     {気が変わ}r-      VCr  third=changes_my_mind past=changed_my_mind ing=changing_my_mind idiom=5
VI01   change_your_mind   {気が変わ}r-      VCr  third=changes_your_mind past=changed_your_mind ing=changing_your_mind idiom=5
VI01   change_his_mind    {気が変わ}r-      VCr  third=changes_his_mind past=changed_his_mind ing=changing_his_mind idiom=5
VI01   change_her_mind    {気が変わ}r-      VCr  third=changes_her_mind past=changed_her_mind ing=changing_her_mind idiom=5
VI01   change_our_minds   {気が変わ}r-      VCr  third=changes_our_minds past=changed_our_minds ing=changing_our_minds idiom=5
VI01   change_their_minds {気が変わ}r-      VCr  third=changes_their_minds past=changed_their_minds ing=changing_their_minds idiom=5
VI01   do_my_best         {最善を尽く}s-     VCs  third=does_my_best past=did_my_best pastpart=done_my_best ing=doing_my_best idiom=5
VI01   do_your_best       {最善を尽く}s-     VCs  third=does_your_best past=did_your_best pastpart=done_your_best ing=doing_your_best idiom=5
VI01   do_his_best        {最善を尽く}s-     VCs  third=does_his_best past=did_his_best pastpart=done_his_best ing=doing_his_best idiom=5
VI01   do_her_best        {最善を尽く}s-     VCs  third=does_her_best past=did_her_best pastpart=done_her_best ing=doing_her_best idiom=5
VI01   do_our_best        {最善を尽く}s-     VCs  third=does_our_best past=did_our_best pastpart=done_our_best ing=doing_our_best idiom=5
VI01   do_their_best      {最善を尽く}s-     VCs  third=does_their_best past=did_their_best pastpart=done_their_best ing=doing_their_best idiom=5
VI01   make_progress      {進展があ}r-      VCr  third=makes_progress past=made_progress ing=making_progress idiom=5
VI01   make_good_progress {順調に進}m-      VCm  third=makes_good_progress past=made_good_progress ing=making_good_progress idiom=5
VI01   make_sense         {理にかなってい}-   VV   third=makes_sense past=made_sense ing=making_sense idiom=5
VT01   make_friends_with  {友達にな}r-      VCr  third=makes_friends_with past=made_friends_with ing=making_friends_with idiom=5 transplant=NP:+<と>
VI01   make_friends       {友達を作}r-      VCr  third=makes_friends past=made_friends ing=making_friends idiom=5
VI01   run_late           {遅れ}-          VV   third=runs_late past=ran_late pastpart=run_late ing=running_late idiom=5
VI01   work_from_home     {在宅勤務}su-     Vsu  third=works_from_home past=worked_from_home ing=working_from_home idiom=5
VI01   leave_a_message    {伝言を残}s-      VCs  third=leaves_a_message past=left_a_message pastpart=left_a_message ing=leaving_a_message idiom=5
VI01   take_notes         {メモを取}r-      VCr  third=takes_notes past=took_notes pastpart=taken_notes ing=taking_notes idiom=5
VI01   take_a_day_off     {休みを取}r-      VCr  third=takes_a_day_off past=took_a_day_off pastpart=taken_a_day_off ing=taking_a_day_off idiom=5
VI01   take_the_day_off   {休みを取}r-      VCr  third=takes_the_day_off past=took_the_day_off pastpart=taken_the_day_off ing=taking_the_day_off idiom=5
VI01   take_a_sick_day    {病欠}su-        Vsu  third=takes_a_sick_day past=took_a_sick_day pastpart=taken_a_sick_day ing=taking_a_sick_day idiom=5
VI01   call_in_sick       {病欠の連絡を}su-   Vsu  third=calls_in_sick past=called_in_sick ing=calling_in_sick idiom=5
VI01   do_me_a_favor      {お願いを聞}k-     VCk  third=does_me_a_favor past=did_me_a_favor pastpart=done_me_a_favor ing=doing_me_a_favor idiom=5
VI01   do_me_a_favour     {お願いを聞}k-     VCk  third=does_me_a_favour past=did_me_a_favour pastpart=done_me_a_favour ing=doing_me_a_favour idiom=5
VI01   give_me_a_hand     {手伝}w-         VCw  third=gives_me_a_hand past=gave_me_a_hand pastpart=given_me_a_hand ing=giving_me_a_hand idiom=5
VI01   give_us_a_hand     {手伝}w-         VCw  third=gives_us_a_hand past=gave_us_a_hand pastpart=given_us_a_hand ing=giving_us_a_hand idiom=5
VI01   keep_me_posted     {随時知らせ}-      VV   third=keeps_me_posted past=kept_me_posted ing=keeping_me_posted idiom=5
VI01   keep_us_posted     {随時知らせ}-      VV   third=keeps_us_posted past=kept_us_posted ing=keeping_us_posted idiom=5
VI01   keep_you_posted    {随時知らせ}-      VV   third=keeps_you_posted past=kept_you_posted ing=keeping_you_posted idiom=5
# "on time" as planned, 時間通りに; "by the way" opening a new topic, ところで;
# "once in a while" sometimes, ときどき; "all of a sudden" 突然.
ADV    on_time            {時間通りに}  ADV  idiom=5
ADV    by_the_way         {ところで}    ADV  idiom=5 sentence
ADV    once_in_a_while    {ときどき}    ADV  idiom=5
ADV    all_of_a_sudden    {突然}        ADV  idiom=5 sentence
# "back and forth" 行ったり来たり; "as a matter of fact" 実は; "just in time" ちょうど間に合って, "in time for"
# a meeting に間に合うように; "right now" 今; "on business" 仕事で; "in
# person" 直接; "in spite of" にもかかわらず.
ADV    back_and_forth        {行ったり来たり}      ADV  idiom=5
# A tool that converts back and forth between two forms converts both ways.
VI01   convert_back_and_forth  {相互に変換}su-  Vsu  third=converts_back_and_forth past=converted_back_and_forth ing=converting_back_and_forth idiom=5
ADV    as_a_matter_of_fact   {実は}              ADV  idiom=5 sentence
ADV    just_in_time          {ちょうど間に合って}  ADV  idiom=5
PREP   in_time_for           {に間に合うように}    idiom=5
ADV    right_now             {今}                ADV  idiom=5
ADV    on_business           {仕事で}            ADV  idiom=5
ADV    in_person             {直接}              ADV  idiom=5
PREP   in_spite_of           {にもかかわらず}      idiom=5
# More phrasal verbs of daily life: carrying on 続ける, hanging on 待つ,
# getting in a car 乗る and out 出る, calling up a friend に電話する, mixing
# up 混同する, stopping and dropping by 立ち寄る, sorting out 解決する,
# crossing out 線を引いて消す, putting back 戻す, paying back 返す (a person
# お金を返す), preparing and getting ready for の準備をする, paying attention
# to に注意を払う, washing up 皿を洗う, getting dressed 服を着る, searching
# for 探す (in software 検索する), feeling under the weather 体調を崩している.
VI01   carry_on         {続け}-          VV   third=carries_on past=carried_on ing=carrying_on idiom=5
VI01   hang_on          {待}t-          VCt  third=hangs_on past=hung_on ing=hanging_on
VT01   get_in           {乗}r-          VCr  third=gets_in past=got_in ing=getting_in obj=vehicle transplant=NP:+ni
VI01   get_out          {出}-           VV   third=gets_out past=got_out ing=getting_out idiom=5
VT01   call_up          {電話}su-        Vsu  third=calls_up past=called_up ing=calling_up idiom=5 separable transplant=NP:+ni
VT01   mix_up           {混同}su-        Vsu  third=mixes_up past=mixed_up ing=mixing_up idiom=5 separable
VT01   stop_by          {立ち寄}r-        VCr  third=stops_by past=stopped_by ing=stopping_by idiom=5 transplant=NP:+ni
VI01   stop_by          {立ち寄}r-        VCr  third=stops_by past=stopped_by ing=stopping_by idiom=5
VI01   drop_in          {立ち寄}r-        VCr  third=drops_in past=dropped_in ing=dropping_in idiom=5
VT01   sort_out         {解決}su-        Vsu  third=sorts_out past=sorted_out ing=sorting_out idiom=5 separable
VT01   cross_out        {線を引いて消}s-     VCs  third=crosses_out past=crossed_out ing=crossing_out idiom=5 separable
VT01   put_back         {戻}s-          VCs  third=puts_back past=put_back ing=putting_back idiom=5 separable
VT01   pay_back         {返}s-          VCs  third=pays_back past=paid_back ing=paying_back separable
VT01   pay_back         {お金を返}s-       VCs  third=pays_back past=paid_back ing=paying_back obj=human p=-5 separable transplant=NP:+ni
VT01   prepare_for      {準備を}su-       Vsu  third=prepares_for past=prepared_for ing=preparing_for idiom=5 transplant=NP:+<の>
VT01   pay_attention_to {注意を払}w-       VCw  third=pays_attention_to past=paid_attention_to ing=paying_attention_to idiom=5 transplant=NP:+ni
VI01   get_ready        {準備を}su-       Vsu  third=gets_ready past=got_ready ing=getting_ready idiom=5
VT01   get_ready_for    {準備を}su-       Vsu  third=gets_ready_for past=got_ready_for ing=getting_ready_for idiom=5 transplant=NP:+<の>
VI01   wash_up          {皿を洗}w-        VCw  third=washes_up past=washed_up ing=washing_up idiom=5
VI01   get_dressed      {服を着}-         VV   third=gets_dressed past=got_dressed ing=getting_dressed idiom=5
VT01   search_for       {探}s-          VCs  third=searches_for past=searched_for ing=searching_for
VT01   search_for       {検索}su-        Vsu  third=searches_for past=searched_for ing=searching_for p=-20 domain=technical:1
VI01   feel_under_the_weather {体調を崩してい}-     VV   third=feels_under_the_weather past=felt_under_the_weather ing=feeling_under_the_weather idiom=5
# Taking up room 占める, a pastime 始める.
VT01   take_up          {占め}-          VV   third=takes_up past=took_up pastpart=taken_up ing=taking_up separable
VT01   take_up          {始め}-          VV   third=takes_up past=took_up pastpart=taken_up ing=taking_up obj=activity p=-5 separable
# Fixed adverbs of time and manner: at first 最初は, at last ついに, in the
# end 結局, right away and at once すぐに, on foot 歩いて, in a hurry 急いで,
# on purpose わざと, as usual いつものように, for the first time 初めて,
# sooner or later 遅かれ早かれ, these days 最近.
ADV    at_first            {最初は}        ADV  idiom=5 sentence
ADV    at_last             {ついに}        ADV  idiom=5 sentence
ADV    in_the_end          {結局}          ADV  idiom=5 sentence
ADV    right_away          {すぐに}        ADV  idiom=5
ADV    at_once             {すぐに}        ADV  idiom=5
ADV    on_foot             {歩いて}        ADV  idiom=5
ADV    in_a_hurry          {急いで}        ADV  idiom=5
ADV    on_purpose          {わざと}        ADV  idiom=5
ADV    as_usual            {いつものように}  ADV  idiom=5 sentence
ADV    for_the_first_time  {初めて}        ADV  idiom=5
ADV    sooner_or_later     {遅かれ早かれ}  ADV  idiom=5 sentence
ADV    these_days          {最近}          ADV  idiom=5 sentence

# ---- Phrases inside noun phrases: such as, rather than, all of ----
# "errors such as this one": examples, before the noun they are of (など
# の: "formats such as PNG and JPEG" PNG と JPEG などの形式).
PREP   such_as         {などの}      idiom=5
# "the library rather than the program": what is passed over, then ではなく.
PREP   rather_than     {ではなく}    idiom=5
# "a log file for each user": one for every one of them (ユーザーごとに);
# "for each of the files" ファイルのそれぞれに.
PREP   for_each        {ごとに}      idiom=5
PREP   for_each_of     {のそれぞれに}  idiom=5
# "(thanks to Andreas)": whose help one owes something to.
PREP   thanks_to       {のおかげで}  idiom=5
# "thanks to": whose help one owes something to (のおかげで), or, opening a
# line of its own, whom one thanks ("Thanks to David Daney.").  It stands
# in for the preposition, so that both readings are in the chart.
THANKSTO   thanks_to         {のおかげで}  OTHER  idiom=5
# "The manual is provided as well.": also.
ADV    as_well         {また}        ADV  idiom=5
# "the libraries as well as the program": and.
CONJ   as_well_as      {と}          CONJ  idiom=5
# Fixed phrases of instructions: as needed, as follows, as appropriate.
ADV    as_needed       {必要に応じて}  ADV  idiom=5
ADV    as_follows      {次のように}    ADV  idiom=5
ADV    as_appropriate  {適宜}          ADV  idiom=5
# "provided "as is"": as it stands, with no promise of more (現状のままで);
# "on an "AS IS" basis" (現状のままの基準で).
ADV    as_is           {現状のままで}  ADV
N      as_is           {現状のまま}    N    p=-20
ADV    as-is           {現状のままで}  ADV
N      as-is           {現状のまま}    N    p=-20
# A quantifier and "of" before a noun phrase: some of the files are
# いくつかのファイル, most of them ほとんどの.  "each of" and "any of" make the
# phrase one thing the verb agrees with.
ALL    all_of          {全ての}      OTHER  idiom=5
ALL    some_of         {いくつかの}  OTHER  idiom=5
ALL    most_of         {ほとんどの}  OTHER  idiom=5
ALL    many_of         {多くの}      OTHER  idiom=5
ALL    both_of         {両方の}      OTHER  idiom=5
# "Not all birds can fly" denies that all do, not that any does: 全ての
# and わけではない at the clause's end (analysis rules; was 全ての鳥は飛ぶこと
# ができる, the "not" lost).
ALL    not_all         {全ての}      OTHER  idiom=5
ALL    not_all_of      {全ての}      OTHER  idiom=5
EVERY  each_of         {それぞれの}  OTHER  idiom=5
EVERY  any_of          {いずれかの}  OTHER  idiom=5

# ---- Things by what one does with them ----------------------------------------------
# The verb's Japanese follows its object's kind (semantics.gram): an
# instrument is played by its strings or keys (弾く), blown (吹く) or struck
# (叩く); a vehicle one takes or catches is ridden (バスに乗る); clothing is
# worn as Japanese wears each part (着る, かぶる, はく, かける, する); a photo
# is taken (撮る); a meal had is held (食事をする), an illness had is there
# (熱がある), an ache felt (頭痛がする); a mistake or a decision made is done
# (ミスをする); a lesson or a test taken received (受ける); a snowman built
# is made (作る).
N  violin       {バイオリン}      N  sem=instrument
N  cello        {チェロ}          N  sem=instrument
N  harp         {ハープ}          N  sem=instrument
N  flute        {フルート}        N  sem=wind_instrument
N  trumpet      {トランペット}    N  sem=wind_instrument
N  harmonica    {ハーモニカ}      N  sem=wind_instrument
N  saxophone    {サックス}        N  sem=wind_instrument
N  clarinet     {クラリネット}    N  sem=wind_instrument
N  drum         {ドラム}          N  sem=percussion
N  taxi         {タクシー}        N  sem=vehicle
N  subway       {地下鉄}          N  sem=vehicle
N  bike         {自転車}          N  sem=vehicle
N  boat         {ボート}          N  sem=vehicle
N  ferry        {フェリー}        N  sem=vehicle
N  airplane     {飛行機}          N  sem=vehicle
N  elevator     {エレベーター}    N  sem=vehicle
VT01 ride       {乗}r-            VCr  past=rode pastpart=ridden transplant=NP:+ni
VI01 ride       {乗}r-            VCr  past=rode pastpart=ridden
N  clothes      {服}              N  mass  sem=clothing
N  coat         {上着}            N  sem=clothing
N  jacket       {ジャケット}      N  sem=clothing
N  sweater      {セーター}        N  sem=clothing
N  kimono       {着物}            N  sem=clothing
N  cap          {帽子}            N  sem=headwear
N  helmet       {ヘルメット}      N  sem=headwear
N  sock         {靴下}            N  sem=legwear
N  sneaker      {スニーカー}      N  sem=legwear
N  slipper      {スリッパ}        N  sem=legwear
N  sandal       {サンダル}        N  sem=legwear
N  skirt        {スカート}        N  sem=legwear
N  trousers     {ズボン}          N  mass  sem=legwear
N  pants        {ズボン}          N  mass  sem=legwear
N  jeans        {ジーンズ}        N  mass  sem=legwear
N  shorts       {半ズボン}        N  mass  sem=legwear
N  glasses      {眼鏡}            N  mass  sem=eyewear
# Glasses one drinks from (グラス: word senses).
N  glasses      {グラス}          N  p=-20
N  sunglasses   {サングラス}      N  mass  sem=eyewear
N  necklace     {ネックレス}      N  sem=accessory
N  scarf        {マフラー}        N  plural=scarves  sem=accessory
N  glove        {手袋}            N  sem=accessory
N  belt         {ベルト}          N  sem=accessory
N  photograph   {写真}            N  sem=image,flat_thing
VT01 photograph {撮影}su-         Vsu
N  video        {ビデオ}          N  sem=image
N  selfie       {自撮り}          N  sem=image
# A meal had is one's eating (食事をする), as a party had is held.
N  meal         {食事}            N  sem=event
N  doctor       {医師}            N  sem=medic
N  dentist      {歯医者}          N  sem=medic
N  classmate    {同級生}          N  sem=human,acquaintance
N  fever        {熱}              N  sem=illness
N  flu          {インフルエンザ}  N  mass  sem=illness
N  cough        {咳}              N  sem=illness
VI01 cough      {咳を}su-         Vsu
N  sore_throat  {のどの痛み}      N  sem=illness
N  headache     {頭痛}            N  sem=ache
N  toothache    {歯痛}            N  sem=ache
N  stomachache  {腹痛}            N  sem=ache
N  backache     {腰痛}            N  sem=ache
N  mistake      {ミス}            N  sem=deed
VT01 mistake    {間違え}-         VV   past=mistook pastpart=mistaken
N  decision     {決定}            N  sem=deed
N  appointment  {予約}            N  sem=deed
N  speech       {スピーチ}        N  sem=deed
N  effort       {努力}            N  sem=deed
N  suggestion   {提案}            N  sem=deed
N  nap          {昼寝}            N  sem=deed
VI01 nap        {昼寝}su-         Vsu  past=napped ing=napping
N  lesson       {レッスン}        N  sem=lesson
N  snowman      {雪だるま}        N  plural=snowmen  sem=figure
N  sandcastle   {砂の城}          N  sem=figure
N  barbecue     {バーベキュー}    N  sem=event
N  dream        {夢}              N  sem=dream
VI01 dream      {夢を見}-         VV
N  nightmare    {悪夢}            N  sem=dream
N  souvenir     {お土産}          N  sem=product,gift
# Words of a textbook EDICT reads in another sense: a hint is a clue
# (ヒント; EDICT: 暗示), a drawing one makes a picture (絵; EDICT: 図), what
# software draws on a screen 描画.
N  hint         {ヒント}          N
VT01  hint      {ほのめか}s-      VCs
N  drawing      {絵}              N
N  drawing      {描画}            N  p=-20  domain=technical:1
# Having a good time is spending it pleasantly (楽しく過ごす).
VI01 have_a_good_time       {楽しく過ご}s-  VCs  third=has_a_good_time past=had_a_good_time pastpart=had_a_good_time ing=having_a_good_time idiom=5
VI01 have_a_great_time      {楽しく過ご}s-  VCs  third=has_a_great_time past=had_a_great_time pastpart=had_a_great_time ing=having_a_great_time idiom=5
VI01 have_a_wonderful_time  {楽しく過ご}s-  VCs  third=has_a_wonderful_time past=had_a_wonderful_time pastpart=had_a_wonderful_time ing=having_a_wonderful_time idiom=5
# Time spent is passed (週末を過ごす), money spent used (お金を使う).
VT01 spend      {費や}s-          VCs  past=spent pastpart=spent
VT01 spend      {過ご}s-          VCs  past=spent pastpart=spent obj=time p=-10
VT01 spend      {使}w-            VCw  past=spent pastpart=spent obj=money p=-10
# Clothing is worn as one puts it on (着る; on the head, the legs, the eyes
# as analysis rules say).
VT01 wear       {着}-             VV   past=wore pastpart=worn

# ---- Everyday words EDICT ranks oddly ------------------------------------------------
# EDICT's first sense is an older or rarer word: 庭球 for tennis, 気象 for
# weather, ロゼ for roses.
N  tennis       {テニス}          N  mass  sem=activity
N  soccer       {サッカー}        N  mass  sem=activity
N  baseball     {野球}            N  mass  sem=activity
N  basketball   {バスケットボール} N  mass  sem=activity
N  golf         {ゴルフ}          N  mass  sem=activity
N  chess        {チェス}          N  mass  sem=activity
N  weather      {天気}            N  mass
N  season       {季節}            N  sem=time
N  fruit        {果物}            N  sem=food
ADJ  sweet      {甘}-             ADJ  comparative=sweeter superlative=sweetest
N    sweets     {お菓子}          N  sem=food
# The weather words: "sunny" 晴れ (EDICT: 朗らか, a cheerful person), "cloudy"
# 曇り, "rainy" 雨; "rain heavily" 激しく (EDICT: べたべた).
ADJ  sunny      {晴れ}-     NAno  comparative=sunnier superlative=sunniest
ADJ  cloudy     {曇り}-     NAno  comparative=cloudier superlative=cloudiest
ADJ  rainy      {雨}-       NAno  comparative=rainier superlative=rainiest
ADV  heavily    {激しく}    ADV
# "It hailed" 雹が降った, as "it snowed"; hail is 雹 (no verb of hailing a
# taxi: "it started to hail" would read it as lacking its object).
# "It is freezing" 凍えるほど寒い (not 凍っている): the weather, as "cold".
VI01 hail       {雹が降}r-  VCr
N    hail       {雹}        N   mass  sem=substance
ADJ  freezing   {凍えるほど寒}-  ADJ
# Practising an instrument or a sport is 練習する (EDICT: 営む); a picture
# is painted 描く, a wall 塗る; a picture hangs on a wall 掛かっている, one
# hangs it 掛ける; a wall of a room is 壁 (EDICT: 塀).
VT01 practice   {練習}su-   Vsu
VI01 practice   {練習}su-   Vsu
N    practice   {練習}      N   sem=activity
VT01 practise   {練習}su-   Vsu
VI01 practise   {練習}su-   Vsu
VT01 paint      {塗}r-      VCr
VT01 paint      {描}k-      VCk  obj=flat_thing p=-10
VI01 paint      {絵を描}k-  VCk
N    paint      {ペンキ}    N   mass sem=substance
VI01 hang       {掛か}r-    VCr  past=hung pastpart=hung
VT01 hang       {掛け}-     VV   past=hung pastpart=hung
N    wall       {壁}        N   sem=place
# "hard" after a verb of doing is how hard one tries (一生懸命); said of a
# task it is 難しい, of a thing 硬い.
ADV  hard       {一生懸命}  ADV
ADJ  hard       {難し}-     ADJ  comparative=harder superlative=hardest
ADJ  hard       {硬}-       ADJ  comparative=harder superlative=hardest p=-20
# Medicine is taken by mouth (薬を飲む) and studied as a science (医学:
# word senses); a test or an exam is passed
# (合格する), a thing passed on (渡す); a test that passes gets through
# (通る), where time passes (過ぎる).
N    medicine   {薬}        N   mass sem=drink
N    medicine   {医学}      N   mass sem=activity p=-10
VT01 pass       {渡}s-      VCs
VT02 pass       {渡}s-      VCs
VT01 pass       {合格}su-   Vsu  obj=activity p=-10 transplant=NP:+ni
VI01 pass       {過ぎ}-     VV
VI01 pass       {通}r-      VCr  subj=activity p=-10
N    exam       {試験}      N   sem=lesson
# A hand is raised (挙げる), a price or a flag lifted (上げる), and an
# exception or an event made to happen (発生させる).
VT01 raise      {上げ}-     VV
VT01 raise      {挙げ}-     VV   obj=body_part p=-10
VT01 raise      {発生させ}- VV   obj=event p=-10
N    examination {試験}     N   sem=lesson
N    entrance_exam        {入学試験}  N   sem=activity
N    entrance_examination {入学試験}  N   sem=activity
N  rose         {ばら}            N  sem=plant
# EDICT glosses a narrower word with a plain phrase: its 子犬 (a puppy) is
# "small dog"; a dog that is small is 小型犬.
N  small_dog    {小型犬}          N  sem=animal
# A plane lands (着陸する; EDICT: 挙げる, landing a fish); the land is 土地.
# One picks what one chooses (選ぶ; EDICT: 摘む, picking flowers, kept after
# it); one texts a person a message (beside the noun, below); a part of the
# body that hurts aches (痛む; EDICT: 傷む, of food going bad); one smokes
# tobacco (タバコを吸う, EDICT: 煙る, of a fire).
N    land       {土地}      N   mass sem=place
N    land       {陸}        N   mass sem=place p=-20
VI01 land       {着陸}su-   Vsu
VT01 pick       {選}b-      VCb
VT01 pick       {摘}m-      VCm  obj=plant p=-10
N    pick       {選択}      N
VI01 hurt       {痛}m-      VCm  past=hurt pastpart=hurt
VT01 hurt       {痛め}-     VV   past=hurt pastpart=hurt
N    hurt       {けが}      N
VI01 smoke      {タバコを吸}w- VCw
VT01 smoke      {吸}w-      VCw
N    smoke      {煙}        N   mass sem=substance

# Everyday words whose EDICT first sense is a literary, narrower or rarer
# word than the one a learner's dictionary gives first: a single kanji
# (齢, 唄, 糖, 座, 興) before its everyday compound, a sense of a phrase
# (暑い of "an interested gaze", 汲む of drawing water, 萎える), a loanword
# of another sense (フェア, キュート, ナース, カレッジ).
ADJ  careful     {注意深}-        ADJ
ADJ  poor        {貧し}-          ADJ   comparative=poorer superlative=poorest
ADJ  poor        {悪}-            ADJ   comparative=poorer superlative=poorest p=-20
ADJ  rich        {裕福}-          NAna  comparative=richer superlative=richest
ADJ  rich        {豊富}-          NAna  comparative=richer superlative=richest p=-20
ADJ  terrible    {ひど}-          ADJ
ADJ  awful       {ひど}-          ADJ
ADJ  dangerous   {危険}-          NAna
ADJ  healthy     {健康}-          NAna  comparative=healthier superlative=healthiest
ADJ  impossible  {不可能}-        NAna
ADJ  funny       {面白}-          ADJ   comparative=funnier superlative=funniest
ADJ  lonely      {寂し}-          ADJ   comparative=lonelier superlative=loneliest
ADJ  cute        {かわい}-        ADJ   comparative=cuter superlative=cutest
ADJ  boring      {退屈}-          NAna
ADJ  noisy       {うるさ}-        ADJ   comparative=noisier superlative=noisiest
ADJ  fair        {公平}-          NAna  comparative=fairer superlative=fairest
N    fair        {フェア}         N     sem=event
ADJ  gray        {灰色}-          NAno
N    gray        {灰色}           N
ADJ  grey        {灰色}-          NAno
N    grey        {灰色}           N
# One who is interested in a thing has an interest in it (興味がある), the
# adjective alone too ("anyone who might be interested").
ADJ  interested  {興味を持ってい}- VV
ADJ  patient     {辛抱強}-        ADJ
N    patient     {患者}           N     sem=human
# A thing sent with a letter is enclosed in it (同封されている, 同封する), as
# "attached" is; a product that does not work is defective (不良), a sum
# given back a refund.
ADJ  enclosed    {同封されてい}-  VV    p=20
VT01 enclose     {同封}su-        Vsu
ADJ  defective   {不良}-          NAno
N    refund      {返金}           N     sem=money
VT01 refund      {返金}su-        Vsu
N    inquiry     {問い合わせ}     N     sem=communication
N    enquiry     {問い合わせ}     N     sem=communication
N    invitation  {招待}           N     sem=communication
N    attachment  {添付ファイル}   N     sem=document
N    agreement   {契約}           N
N    agreement   {合意}           N     p=-20
N    estimate    {見積もり}       N     sem=document
VT01 estimate    {見積も}r-       VCr
N    guarantee   {保証}           N
VT01 guarantee   {保証}su-        Vsu
N    total       {合計}           N     sem=quantity
ADJ  total       {合計}-          NAno
ADJ  total       {完全}-          NAna  p=-20
VT01 total       {合計}su-        Vsu   past=totaled
N    pair        {組}             N
N    interest    {興味}           N     mass
N    interest    {利子}           N     mass  p=-20
N    age         {年齢}           N
VI01 age         {年をと}r-       VCr
N    song        {歌}             N
N    juice       {ジュース}       N     mass  sem=drink
N    sugar       {砂糖}           N     mass  sem=food
N    orange      {オレンジ}       N     sem=food
ADJ  orange      {オレンジ色}-    NAno
N    nurse       {看護師}         N     sem=human
N    college     {大学}           N     sem=building,organization
N    toilet      {トイレ}         N     sem=place
N    film        {映画}           N
N    film        {フィルム}       N     p=-20
N    shape       {形}             N
VT01 shape       {形作}r-         VCr
VT01 shape       {シェイプ}su-    Vsu   p=-20  domain=technical:1
N    seat        {席}             N     sem=furniture
N    position    {位置}           N
N    position    {職}             N     p=-20
N    market      {市場}           N     sem=place
N    boss        {上司}           N     sem=human
N    bill        {請求書}         N     sem=document
N    bill        {紙幣}           N     sem=money p=-20
N    bill        {法案}           N     p=-20
VT01 bill        {請求}su-        Vsu
ADV  suddenly    {突然}           ADV
ADV  certainly   {確かに}         ADV
ADV  lately      {最近}           ADV
ADV  everywhere  {至る所で}       ADV
# A picture is drawn (描く), a line or a curtain (引く: word senses); a
# ball is thrown, costs reduced, a thing disappears, a flat is rented, one
# marries, worries, imagines and retires (EDICT: 汲む, 放る, 狭める, 萎える,
# rent as the past of "rend", 嫁ぐ, くよくよする, 思い描く, 退く).
VT01 draw        {描}k-           VCk   past=drew pastpart=drawn
VT01 draw        {引}k-           VCk   past=drew pastpart=drawn p=-20
VI01 draw        {絵を描}k-       VCk   past=drew pastpart=drawn
N    draw        {引き分け}       N
VT01 throw       {投げ}-          VV    past=threw pastpart=thrown
N    throw       {投球}           N
VT01 reduce      {減ら}s-         VCs
VI01 disappear   {消え}-          VV
VT01 rent        {借り}-          VV
N    rent        {家賃}           N     mass  sem=money
VT01 marry       {結婚}su-        Vsu   third=marries past=married transplant=NP:+<と>
VI01 marry       {結婚}su-        Vsu   third=marries past=married
VI01 worry       {心配}su-        Vsu   third=worries past=worried
N    worry       {心配}           N
VT01 imagine     {想像}su-        Vsu   takes=that
VI01 imagine     {想像}su-        Vsu
VI01 retire      {退職}su-        Vsu
VT01 organize    {整理}su-        Vsu
VT01 organize    {企画}su-        Vsu   obj=event p=-10
VT01 organise    {整理}su-        Vsu
VT01 organise    {企画}su-        Vsu   obj=event p=-10
VT01 decline     {断}r-           VCr
VI01 decline     {減少}su-        Vsu
N    decline     {減少}           N
VT01 reject      {拒否}su-        Vsu
ADJ  injured     {けがをしてい}-  VV    p=20

# ---- Verbs of meaning and verbs with their preposition ----
# "X means Y": what a word or a term stands for (犬を意味する).
VT01   mean        {意味}su-     Vsu   past=meant pastpart=meant takes=that
# The verb's forms would hide the nouns spelt as they are: "by means of",
# "a different meaning".
N      means       {手段}        N     plural=means
N      meaning     {意味}        N
# Verbs that take their object after a preposition, read as one verb with
# the particle Japanese gives the object: ライブラリに依存する, マニュアルを
# 参照する, 十章から成る, それを扱う, エラーをもたらす.
VT01   depend_on   {依存}su-     Vsu   third=depends_on past=depended_on ing=depending_on idiom=5 transplant=NP:+ni
VT01   rely_on     {頼}r-        VCr   third=relies_on past=relied_on ing=relying_on idiom=5 transplant=NP:+ni
VT01   refer_to    {参照}su-     Vsu   third=refers_to past=referred_to ing=referring_to idiom=5
VT01   consist_of  {成}r-        VCr   third=consists_of past=consisted_of ing=consisting_of idiom=5 transplant=NP:+kara
VT01   deal_with   {扱}w-        VCw   third=deals_with past=dealt_with ing=dealing_with idiom=5
VT01   result_in   {もたら}s-    VCs   third=results_in past=resulted_in ing=resulting_in idiom=5
VT01   belong_to   {属}su-       Vsu   third=belongs_to past=belonged_to ing=belonging_to idiom=5 transplant=NP:+ni
VT01   pertain_to  {関係}su-     Vsu   third=pertains_to past=pertained_to ing=pertaining_to idiom=5 transplant=NP:+ni

# ---- Adverbs inside the predicate; verbs of what things are or undergo ----
# Adverbs that stand between an auxiliary or be and the verb ("will likely
# work", "can easily search", "is no longer supported", "should first
# check"); EDICT knows most of them only as adjectives or nouns.  "no
# longer" negates its clause as "never" does (もはや ... ない).
ADV    no_longer      {もはや}      ADV  idiom=5
ADV    likely         {おそらく}    ADV
ADJ    likely         {ありそう}-   NAna
ADV    probably       {おそらく}    ADV
ADV    easily         {簡単に}      ADV
ADV    generally      {一般に}      ADV
ADV    usually        {通常}        ADV
ADV    typically      {通常}        ADV
ADV    silently       {黙って}      ADV
ADV    fully          {完全に}      ADV
ADV    directly       {直接}        ADV
ADV    explicitly     {明示的に}    ADV
ADV    hereby         {ここに}      ADV
ADV    thus           {したがって}  ADV  sentence
ADV    indeed         {実際}        ADV
ADV    first          {まず}        ADV
ADJ    first          {最初}-       NAno
N      first          {最初}        N
# Ordinals past the first: the number and 番目 ("the fifth day" 五番目の日);
# a second of time is its own counter (３０秒).
ADJ    second         {二番目}-     NAno
N      second         {秒}          N    sem=unit,time
ADJ    third          {三番目}-     NAno
ADJ    fourth         {四番目}-     NAno
ADJ    fifth          {五番目}-     NAno
ADJ    sixth          {六番目}-     NAno
ADJ    seventh        {七番目}-     NAno
ADJ    eighth         {八番目}-     NAno
ADJ    ninth          {九番目}-     NAno
ADJ    tenth          {十番目}-     NAno
# The verbs of software's notes, most of them said in the passive ("is
# configured", "has been deprecated", "was released"), with the nouns of the
# same words (the core answers for every reading of its words).
VT01   configure      {設定}su-         Vsu
# "configure" is also the script a source tree ships: "run configure".
N      configure    {configure}     N    p=-10
VT01   deprecate      {非推奨に}su-      Vsu
VT01   construe       {解釈}su-         Vsu
VT01   interpret      {解釈}su-         Vsu
VT01   enable         {有効に}su-        Vsu
VT02   enable      {可能に}su-   Vsu   takes=to
VT01   disable        {無効に}su-        Vsu
VT01   invalidate     {無効に}su-        Vsu
VT01   encode         {符号化}su-       Vsu
VT01   export         {エクスポート}su-  Vsu
N      export         {輸出}            N
N      export         {エクスポート}    N    p=-20  domain=technical:1
VT01   format         {フォーマット}su-  Vsu  past=formatted ing=formatting
N      format         {形式}            N
VT01   highlight      {強調表示}su-     Vsu
VT01   implement      {実装}su-         Vsu  domain=technical:2
VT01   initialize     {初期化}su-       Vsu
VT01   package        {パッケージ化}su-  Vsu
N      package        {パッケージ}      N  domain=technical:2
VT01   port           {移植}su-         Vsu
N      port           {ポート}          N  domain=technical:2
VT01   process        {処理}su-         Vsu
N      process        {プロセス}        N  domain=technical:2
N      process        {過程}            N  p=-20
VT01   render         {描画}su-         Vsu
VT01   render   {}su-       Vsu   takes=complement p=-5
VT01   rename         {改名}su-         Vsu
VT01   revert         {元に戻}s-        VCs
VT01   specify        {指定}su-         Vsu
VT01   supersede      {置き換え}-       VV
VT01   cache          {キャッシュ}su-   Vsu  domain=technical:3
N      cache          {キャッシュ}      N  domain=technical:3
VT01   clarify        {明確に}su-        Vsu
VT01   reinstate      {復活}su-         Vsu
VT01   rework         {作り直}s-        VCs
VT01   patch          {パッチを当て}-   VV
N      patch          {パッチ}          N
# Adjectives a thing of software is said to be.
ADJ    extensible     {拡張可能}-       NAna
ADJ    readable       {読み取り可能}-   NAna
ADJ    buildable      {ビルド可能}-     NAna
ADJ    irrevocable    {取消不能}-       NAno
ADJ    current        {現在}-           NAno

# ---- Prepositions and what they open ----
# A preposition ending a clause whose object the lines after it give ("run
# the tests with:", "can be found at"): 以下 and the preposition's particle.
# What READMEs say things are done as: "as described in INSTALL"
# (INSTALLに記述されたように), "as published by the foundation", "as
# expected".
VT01     describe  {記述}su-       Vsu
VT01     explain   {説明}su-       Vsu
VT01     outline   {概説}su-       Vsu
VT01     define    {定義}su-       Vsu
VT01     publish   {公開}su-       Vsu
VT01     expect    {予期}su-       Vsu
VT02   expect      {期待}su-     Vsu   takes=to
N            situation  {状況}  N

# ---- Nouns of acts spelt as a verb's -ing form ----
# The act itself before or after another noun, a noun compound ("image
# processing library" 画像処理ライブラリ, "building inspection" 建物検査,
# "error handling" エラー処理): `compound` lets the compound win over the
# -ing form taking the next noun as its object.  "meeting", "setting",
# "training" and "warning" are with their senses elsewhere.
N      building       {建物}            N  compound  sem=building
N      processing     {処理}            N  mass  compound
N      checking       {確認}            N  mass  compound
N      handling       {処理}            N  mass  compound
N      editing        {編集}            N  mass  compound
N      rendering      {レンダリング}    N  mass  compound
N      logging        {ログ記録}        N  mass  compound
N      scheduling     {スケジューリング}  N  mass  compound
N      watching       {監視}            N  mass  compound
N      monitoring     {監視}            N  mass  compound
N      limiting       {制限}            N  mass  compound
# Acts of shops, offices and households: "billing address" 請求先住所,
# "tracking number" 追跡番号, "the planning session" 企画会議, "cooking class".
N      billing        {請求}            N  mass  compound
N      tracking       {追跡}            N  mass  compound
N      planning       {企画}            N  mass  compound
N      packing        {梱包}            N  mass  compound
N      labeling       {ラベル付け}      N  mass  compound
N      labelling      {ラベル付け}      N  mass  compound
N      booking        {予約}            N  compound
N      printing       {印刷}            N  mass  compound
N      ordering       {注文}            N  mass  compound
N      cleaning       {掃除}            N  mass  compound
N      cooking        {料理}            N  mass  compound
# Acts of software, which package descriptions name before a noun far
# more often than they use the verb on it: "string formatting functions"
# 文字列フォーマット関数, "syntax highlighting widget" 構文強調表示ウィジェット,
# "a streaming parser" ストリーミングパーサ, "machine learning library".
N      loading        {読み込み}        N  mass  compound
N      signing        {署名}            N  mass  compound
N      merging        {マージ}          N  mass  compound
N      caching        {キャッシュ}      N  mass  compound
N      parsing        {解析}            N  mass  compound
N      encoding       {エンコーディング}  N  compound
N      decoding       {デコード}        N  mass  compound
N      indexing       {インデックス作成}  N  mass  compound
N      formatting     {フォーマット}    N  mass  compound
N      hashing        {ハッシュ}        N  mass  compound
N      mapping        {マッピング}      N  compound
N      routing        {ルーティング}    N  mass  compound
N      trimming       {トリミング}      N  mass  compound
N      highlighting   {強調表示}        N  mass  compound
N      sequencing     {シーケンシング}  N  mass  compound
N      folding        {折りたたみ}      N  mass  compound
N      partitioning   {パーティション分割}  N  mass  compound
N      looping        {ループ}          N  mass  compound
N      passing        {受け渡し}        N  mass  compound
N      tagging        {タグ付け}        N  mass  compound
N      tracing        {トレース}        N  mass  compound
N      searching      {検索}            N  mass  compound
N      sharing        {共有}            N  mass  compound
N      syncing        {同期}            N  mass  compound
N      mirroring      {ミラーリング}    N  mass  compound
N      learning       {学習}            N  mass  compound
N      plotting       {プロット}        N  mass  compound
N      modeling       {モデリング}      N  mass  compound
N      modelling      {モデリング}      N  mass  compound
N      networking     {ネットワーク}    N  mass  compound
N      hosting        {ホスティング}    N  mass  compound
N      tuning         {チューニング}    N  mass  compound
N      benchmarking   {ベンチマーク}    N  mass  compound

# ---- Noun compounds whose words one by one read otherwise ----
# A run of nouns is one noun whose head is the last (grammar: NBAR); these
# name a thing of their own, which the words apart would misread: the
# first noun read in another sense (事務所家具, 配布中心, 株レベル), or a
# verb of the same spelling taking the next noun (注記を配達に).
# Of a firm's orders, deliveries and papers:
N      office_furniture      {オフィス家具}    N  mass
N      office_supplies       {事務用品}        N  idiom=5
N      copy_paper            {コピー用紙}      N  mass
N      order_form            {注文書}          N  plural=order_forms  sem=document
N      order_status          {注文状況}        N  mass
N      order_history         {注文履歴}        N  mass
N      order_confirmation    {注文確認}        N  plural=order_confirmations  sem=document
N      purchase_order        {発注書}          N  plural=purchase_orders  sem=document
N      standing_order        {定期注文}        N  plural=standing_orders
N      delivery_note         {納品書}          N  plural=delivery_notes  sem=document
N      delivery_address      {配送先住所}      N  plural=delivery_addresses
N      shipping_address      {配送先住所}      N  plural=shipping_addresses
N      billing_address       {請求先住所}      N  plural=billing_addresses
N      return_address        {差出人住所}      N  plural=return_addresses
N      return_policy         {返品規定}        N  plural=return_policies  sem=document
N      return_label          {返送ラベル}      N  plural=return_labels
N      tracking_number       {追跡番号}        N  plural=tracking_numbers
N      ship_date             {出荷日}          N  plural=ship_dates  sem=time
N      shipping_date         {出荷日}          N  plural=shipping_dates  sem=time
N      shipping_cost         {送料}            N  plural=shipping_costs  sem=money
N      stock_level           {在庫レベル}      N  plural=stock_levels
N      replacement_part      {交換部品}        N  plural=replacement_parts
N      spare_part            {予備部品}        N  plural=spare_parts
N      distribution_center   {物流センター}    N  plural=distribution_centers  sem=building
N      distribution_centre   {物流センター}    N  plural=distribution_centres  sem=building
N      support_ticket        {サポートチケット}  N  plural=support_tickets
N      calendar_invitation   {会議の招待}      N  plural=calendar_invitations
N      calendar_invite       {会議の招待}      N  plural=calendar_invites
N      meeting_invitation    {会議の招待}      N  plural=meeting_invitations
# Of buildings, shops and schools:
N      reception_desk        {受付}            N  plural=reception_desks  sem=place
N      back_door             {裏口}            N  plural=back_doors  sem=product
N      back_door             {バックドア}      N  p=-20  domain=technical:1
N      junior_high_school    {中学校}          N  plural=junior_high_schools  sem=building,organization
N      junior_high           {中学校}          N  sem=building,organization
N      senior_high_school    {高校}            N  plural=senior_high_schools  sem=building,organization
N      high_school           {高校}            N  plural=high_schools  sem=building,organization
N      book_shop             {本屋}            N  plural=book_shops  sem=building
N      record_shop           {レコード店}      N  plural=record_shops  sem=building
N      record_store          {レコード店}      N  plural=record_stores  sem=building
N      fire_drill            {避難訓練}        N  plural=fire_drills  sem=event
# Of software: its testing, its releases and its parts.
N      unit_test             {単体テスト}      N  plural=unit_tests
N      integration_test      {結合テスト}      N  plural=integration_tests
N      production_quality    {本番品質}        N  mass  domain=technical:2
N      production_environment  {本番環境}      N  plural=production_environments  domain=technical:2
N      production_server     {本番サーバ}      N  plural=production_servers  domain=technical:2
N      user_name             {ユーザー名}      N  plural=user_names  domain=technical:2
N      device_driver         {デバイスドライバ}  N  plural=device_drivers  domain=technical:3
N      intermediate_representation  {中間表現}  N  plural=intermediate_representations  domain=technical:3
N      return_type           {戻り値の型}      N  plural=return_types  domain=technical:3
N      back_end              {バックエンド}    N  plural=back_ends  domain=technical:2
N      front_end             {フロントエンド}  N  plural=front_ends  domain=technical:2
N      tab                   {タブ}            N
ADJ    intermediate          {中間}-           NAno
# How often a thing comes, before its noun: 毎月の, never a loanword.
ADJ    monthly               {毎月}-           NAno
ADJ    weekly                {毎週}-           NAno
ADJ    yearly                {毎年}-           NAno

# ---- Verbs of listing, installing and building ----
# What README lines say of programs: files are listed (列挙する), a
# program is installed (インストール) and built with a compiler.
ADV    completely  {完全に}     ADV
VT01   list        {列挙}su-    Vsu
N      list        {リスト}     N
N      installation  {インストール}  N
N      compiler      {コンパイラ}    N    domain=technical:3

# ---- Objects and complements ----
# Verbs whose object EDICT's readings leave out: leaving a program
# (終了する), assuring or denying someone something; and the nouns of the
# same words real text needs.
VT01   exit        {終了}su-     Vsu
VI01   exit        {終了}su-     Vsu
N      exit        {出口}        N
# What a program leaves with, as a manual page names it.
N      exit_status {終了ステータス}  N  idiom=5  domain=technical:3
N      exit_code   {終了コード}      N  plural=exit_codes  idiom=5  domain=technical:3
N      shell       {シェル}      N  domain=technical:2
VT01   assure      {保証}su-     Vsu
VT02   assure      {保証}su-     Vsu
VT01   deny        {否定}su-     Vsu
VT02   deny        {拒否}su-     Vsu
# Phrasal verbs of instructions, one verb of Japanese over their words:
# "set up the environment" 環境を設定する, "take away your freedom" 自由を奪う.
VT01   set_up      {設定}su-     Vsu   third=sets_up past=set_up pastpart=set_up ing=setting_up idiom=5 separable
VT01   take_away   {奪}w-        VCw   third=takes_away past=took_away pastpart=taken_away ing=taking_away idiom=5 separable
VT01   check_out   {調べ}-       VV    third=checks_out past=checked_out ing=checking_out idiom=5 separable
VT01   find_out    {調べ}-       VV    third=finds_out past=found_out pastpart=found_out ing=finding_out idiom=5
VT01   carry_out   {実行}su-     Vsu   third=carries_out past=carried_out ing=carrying_out idiom=5 separable
VT01   print_out   {出力}su-     Vsu   third=prints_out past=printed_out ing=printing_out idiom=5 separable
VT01   leave_out   {省}k-        VCk   third=leaves_out past=left_out pastpart=left_out ing=leaving_out idiom=5 separable
VT01   try_out     {試}s-        VCs   third=tries_out past=tried_out ing=trying_out idiom=5 separable
VT01   point_out   {指摘}su-     Vsu   third=points_out past=pointed_out ing=pointing_out idiom=5 separable
VT01   have_a_look_at  {見}-     VV    third=has_a_look_at past=had_a_look_at pastpart=had_a_look_at ing=having_a_look_at idiom=5
VT01   take_a_look_at  {見}-     VV    third=takes_a_look_at past=took_a_look_at pastpart=taken_a_look_at ing=taking_a_look_at idiom=5
# The licences' term for what they cover.
N      covered_work  {対象著作物}  N   idiom=5
# Software whose licence grants freedom: one term, as in the Foundation's name.
N      free_software  {フリーソフトウェア}  N   mass  idiom=5  domain=technical:2

# ---- Symbols: the asterisk ----
# An asterisk that no word follows is a symbol, kept as written; doubled
# around a phrase it marks strong emphasis.  Elsewhere ("Makefile*", "***
# IMPORTANT ***") it keeps the readings of a word no dictionary knows.
MATHSYMBOL *                 {*}
N          *                 {*}          p=-30
ADJ        *                 {*}          p=-30
ADV        *                 {*}          p=-30
# (end of this section)

# ---- Participles and adjectives with what follows them ----
# "a file called pcretest", "is named foo": the verbs of naming with the
# name after their object, which takes と (pcretestと呼ばれる).
# "based on the library": the verb asks for "on", whose noun takes に
# (ライブラリに基づく); its noun, which the verb would leave to it alone.
VT01   base          {基づ}k-        VCk   needs=on transplant=NP:+ni
VT01   base          {基づ}k-        VCk   needs=upon transplant=NP:+ni
# A firm based in a town has its seat there (東京に拠点を置く); the
# combining form "based" (グラフベースの) takes the bare word otherwise.
VT01   base          {拠点を置}k-    VCk   needs=in transplant=NP:+ni
N      base          {基盤}          N
# Adjectives of technical text that EDICT reads otherwise: "existing
# files" 既存のファイル, "compatible with libidn" libidnと互換だ, "similar to
# printf" printfと同様だ, "suitable for beginners" 初心者に適切だ.
ADJ    existing      {既存}-         NAno
ADJ    compatible    {互換}-         NAno
ADJ    compatible    {互換}-         NAno  spaced
ADJ    incompatible  {非互換}-       NAno
ADJ    similar       {同様}-         NAno
ADJ    suitable      {適切}-         NAna
# "free of charge", set off by commas in the licences: 無料で.
ADV    free_of_charge  {無料で}      ADV   sentence idiom=5
# (end of this section)

# ---- Verbs and adjectives that take an infinitive or a clause ----
# Verbs that take an object and an infinitive after it ("allows you to
# include", "ask him to help"): their two-object reading, which takes=to
# marks, is the verb of the object-and-infinitive clause.  Words the core
# lexicon did not have also get their plain transitive reading here.
VT01   allow       {許可}su-     Vsu
VT02   allow       {可能に}su-   Vsu   takes=to
VT01   permit      {許}s-        VCs   past=permitted ing=permitting
VT02   permit      {許}s-        VCs   past=permitted ing=permitting takes=to
N      permit      {許可証}      N
VT01   require     {求め}-       VV
VT02   require     {求め}-       VV    takes=to
VT01   cause       {引き起こ}s-  VCs
VT02   cause       {原因とな}r-  VCr   takes=to
N      cause       {原因}        N
VT01   force       {強制}su-     Vsu
VT02   force       {強制}su-     Vsu   takes=to
N      force       {力}          N
VT01   encourage   {勧め}-       VV
VT02   encourage   {勧め}-       VV    takes=to
VT01   advise      {勧め}-       VV
VT02   advise      {勧め}-       VV    takes=to
VT01   instruct    {指示}su-     Vsu
VT02   instruct    {指示}su-     Vsu   takes=to
# Verbs that take an infinitive as their object: it is what is chosen,
# decided or wished, the dictionary form and ことを (使うことを選ぶ), or ことに
# after "agree" and "fail" (保つことに同意する).
VT01   choose      {選}b-        VCb   past=chose pastpart=chosen takes=to
VT01   decide      {決め}-       VV    takes=to
# "I wish I could swim": a clause after "wish" is what one would like to
# be so and is not (泳ぐことができたらいいのに; analysis rules).
VT01   wish        {望}m-        VCm   takes=that,to
N      wish        {願い}        N
VT01   hope        {望}m-        VCm   takes=that,to
N      hope        {希望}        N
VT01   intend      {意図}su-     Vsu   takes=to
VT01   attempt     {試み}-       VV    takes=to
N      attempt     {試み}        N
VT01   refuse      {拒}m-        VCm   takes=to
VT01   prefer      {好}m-        VCm   past=preferred ing=preferring takes=to
VT01   promise     {約束}su-     Vsu   takes=to
N      promise     {約束}        N  sem=deed
VT01   opt         {選}b-        VCb   takes=to
VT01   hesitate    {ためら}w-    VCw   takes=to
VT01   agree       {同意}su-     Vsu   takes=to
VI01   agree       {同意}su-     Vsu
VT01   fail        {失敗}su-     Vsu   takes=to
VI01  fail        {失敗}su-  Vsu
VT01   design      {設計}su-     Vsu
N      design      {設計}        N
# "It is safest to attach them": 一番安全だ.
ADJ    safe        {安全}-       NAna  comparative=safer superlative=safest
# "It can safely be removed.": without harm (安全に), not EDICT's 無事に
# of arriving unhurt.
ADV    safely      {安全に}      ADV
# "Please feel free to send patches": 遠慮なくパッチを送ってください, the
# words an adverb before the verb phrase.
ADV    feel_free_to  {遠慮なく}    idiom=5
# The nouns of the words above, which the core lexicon now answers for.
# (end of this section)

# ---- Conditions and other subordinate clauses ----
# "cannot" is "can not" in one word: the modal, whose negation the analysis
# rules spell (コピーすることができない), as for "can not" and "can't".  No
# negation feature: "Cannot find the file" is no negated order.
AUXCAN    cannot  {}       OTHER  f0=B1I0__0001000_0_________
# "even if", "only if", "even when": conditions of their own, whose ends the
# analysis rules write (失敗したとしても, 同意した場合に限り, 作られるときでも).
IF        even_if    {もし}    CONJ  idiom=5
IF        only_if    {もし}    CONJ  idiom=5
CONJwhen  even_when  {とき}    CONJ  idiom=5
# "Rather, it is meant to be fast.": a sentence adverb that sets what
# follows against what went before (むしろ、); "Otherwise, simply remove
# it.": 単に before the verb.
ADV       rather     {むしろ}  ADV   sentence
ADV       simply     {単に}    ADV
# How a manual page tells: "documents briefly" 簡単に説明する.
ADV       briefly         {簡単に}  ADV
# "so long as it is kept", "as long as you observe it": the clause in its
# dictionary form and 限り (保たれる限り).
SCONJ     so_long_as {限り}    CONJ  idiom=5
SCONJ     as_long_as {限り}    CONJ  idiom=5
# "so as to satisfy your obligations": an infinitive of purpose, as "in
# order to" is (満たすために); "not ... at all": 全く.
TO        so_as_to   {}        OTHER
ADV       at_all     {全く}    ADV   idiom=5
# (end of this section)

# ---- Coordination of words, phrases and clauses ----
# "version 3 or later", "GCC 4.3 and newer", "BIND 8.1 or higher": the
# versions from one on (バージョン３以降, 8.1以上).
LATERLIM  and_newer   {以降}  N  idiom=5
LATERLIM  and_higher  {以上}  N  idiom=5
LATERLIM  or_above    {以上}  N  idiom=5
LATERLIM  and_above   {以上}  N  idiom=5
LATERLIM  or_greater  {以上}  N  idiom=5
# "with or without modification": whether there is some or not
# (変更の有無にかかわらず).
PREP  with_or_without  {の有無にかかわらず}  idiom=5
# "converts files to and from XML", "copies data from and to the device":
# both ways between the two (XML との間で).
PREP  to_and_from      {との間で}          idiom=5
PREP  from_and_to      {との間で}          idiom=5
# "one or more files": 一つ以上のファイル.
ADJ   one_or_more  {一つ以上}-  NAno  idiom=5
# "either ... or" before a choice (rules of the coordination section); "not
# ... either" is も.
EITHER  either  {}
ADV     either  {も}  ADV
# "neither A nor B", "neither player" (rule of the noun phrases) deny their
# clause, "nor" between them being または; "neither" alone is neither of
# the two (どちらも指定されない).
NEITHER neither  {}
PRN     neither  {どちらも}     N    f0=S31B0
CONJ    nor      {または}       CONJ
# (end of this section)

# ---- Nouns, verbs and adjectives of law and licensing ----
# The parties and the things licences name, which EDICT lacks or gives
# another first meaning.
N      licensor         {ライセンサー}      N  sem=human
N      licensee         {ライセンシー}      N  sem=human
N      publisher        {発行者}            N  sem=human
N      copyleft         {コピーレフト}      N  mass
N      waiver           {権利放棄}          N
N      subsection       {小節}              N
N      authorship       {著作}              N  mass
N      circumvention    {回避}              N  mass
N      tort             {不法行為}          N
N      statute          {制定法}            N
VT01   sublicense       {サブライセンス}su-  Vsu
N      sublicense       {サブライセンス}    N
ADJ    gratis           {無料}-             NAno
ADJ    liable           {責任がある}-       NAno
ADJ    licensable       {ライセンス可能}-   NAna
ADJ    unenforceable    {執行不能}-         NAna
ADJ    enforceable      {執行可能}-         NAna
ADJ    identifiable     {識別可能}-         NAna
ADJ    inaccurate       {不正確}-           NAna
ADJ    discriminatory   {差別的}-           NAna
ADJ    copyrightable    {著作権の対象となる}- NAno
ADJ    perpetual        {永続的}-           NAna
ADJ    reasonable       {合理的}-           NAna
ADJ    separable        {分離可能}-         NAna
ADJ    statutory        {法定}-             NAno
# "charge a fee for the copies" 料金を請求する, "further restrictions"
# さらなる制限 (追加の), "section 4" of a licence 節.
VT01   charge           {請求}su-           Vsu
N      charge           {料金}              N
# A phone or a battery is charged (充電する: word senses).
VT01   charge           {充電}su-           Vsu  p=-20
N      fee              {料金}              N
ADJ    further          {追加}-             NAno
ADV    further          {さらに}            ADV
# "impose further restrictions" さらなる制限を課す; "the exercise of
# rights" 権利の行使.
VT01   impose           {課}s-              VCs
N      restriction      {制限}              N
# Exercise one does (運動), of a textbook (練習問題) or of a right (行使):
# word senses.
N      exercise         {運動}              N
N      exercise         {練習問題}          N   p=-20
N      exercise         {行使}              N   p=-10
VT01   exercise         {行使}su-           Vsu
VI01   exercise         {運動}su-           Vsu
# "except as expressly provided" 明示的に提供された場合を除いて: an
# exception to what the clause says, as "unless" sets one.
SCONJ  except_as        {場合を除いて}      CONJ  idiom=5
# "other kinds of works" 他の種類の仕事; "since you have not signed it"
# 署名していない (EDICT knows "sign" as a noun only).
VT01   sign             {署名}su-           Vsu  transplant=NP:+ni
N      sign             {記号}              N
# "portions thereof", "any part thereof", "any use thereof": what the
# licence has just named, その before the noun.
N      portion_thereof  {その部分}          N  plural=portions_thereof  idiom=5
N      part_thereof     {その一部}          N  idiom=5
N      use_thereof      {その使用}          N  idiom=5
N      work_thereof     {その著作物}        N  plural=works_thereof  idiom=5
# "anyone", "someone else": any person at all, another person.
PRN    someone_else     {他の誰か}          N  f0=S31B0  sem=human  idiom=5
# "talk to each other", "with one another": the doers are one another's.
PRN    each_other       {互い}              N  f0=P31A0  idiom=5
PRN    one_another      {互い}              N  f0=P31A0  idiom=5
# "the recipients' exercise", "Others' Freedom": the apostrophe after a
# plural is its possessive.
POSS   '                {の}                OTHER
# "portions thereof", "the rights granted herein", "hereunder": the licence
# and what it has just named.
ADV    herein           {本書で}            ADV
ADV    hereunder        {本書の下で}        ADV
ADV    thereafter       {その後}            ADV
ADV    hereafter        {今後}              ADV
# The adverbs licences put before and after their verbs; EDICT knows them
# only as adjectives or nouns, or not at all.
ADV    entirely         {完全に}            ADV
ADV    solely           {専ら}              ADV
ADV    exclusively      {排他的に}          ADV
ADV    publicly         {公に}              ADV
ADV    legibly          {読みやすく}        ADV
ADV    customarily      {慣習的に}          ADV
ADV    subsequently     {その後}            ADV
ADV    straightforwardly  {簡単に}          ADV
ADV    simultaneously   {同時に}            ADV
ADV    secondarily      {副次的に}          ADV
ADV    provisionally    {暫定的に}          ADV
ADV    commercially     {商業的に}          ADV
ADV    noncommercially  {非商業的に}        ADV
ADV    expressly        {明示的に}          ADV
ADV    legally          {法的に}            ADV
ADV    knowingly        {故意に}            ADV
ADV    thoroughly       {徹底的に}          ADV
ADV    principally      {主に}              ADV
ADV    primarily        {主に}              ADV
ADV    precisely        {正確に}            ADV
ADV    physically       {物理的に}          ADV
ADV    necessarily      {必ずしも}          ADV
ADV    freely           {自由に}            ADV
ADV    equally          {等しく}            ADV
ADV    constantly       {絶えず}            ADV
ADV    validly          {有効に}            ADV
ADV    sufficiently     {十分に}            ADV
ADV    substantially    {実質的に}          ADV
ADV    specially        {特別に}            ADV
ADV    merely           {単に}              ADV
ADV    individually     {個別に}            ADV
ADV    readily          {容易に}            ADV
ADV    prominently      {目立つように}      ADV
ADV    conspicuously    {目立つように}      ADV
ADV    occasionally     {時々}              ADV
ADV    mutually         {相互に}            ADV
ADV    materially       {実質的に}          ADV
ADV    interactively    {対話的に}          ADV
ADV    differently      {異なって}          ADV
ADV    conveniently     {便利に}            ADV
ADV    closely          {密接に}            ADV
ADV    adversely        {不利に}            ADV
ADV    absolutely       {絶対に}            ADV
ADV    unconditionally  {無条件に}          ADV
ADV    irrevocably      {取消不能に}        ADV
ADV    reliably         {確実に}            ADV
ADV    promptly         {速やかに}          ADV
ADV    initially        {最初に}            ADV
ADV    clearly          {明確に}            ADV
ADV    alternatively    {あるいは}          ADV  sentence
ADV    additionally     {さらに}            ADV  sentence
ADV    hence            {したがって}        ADV  sentence
# The prepositions of licences' terms and conditions: "subject to the terms
# of this License" このライセンスの条項に従って, "pursuant to section 4"
# 節4に従って, "in exchange for a fee" 料金と引き換えに.
PREP   regardless_of        {に関係なく}        idiom=5
PREP   in_accord_with       {に従って}          idiom=5
PREP   subject_to           {に従って}          idiom=5
PREP   pursuant_to          {に従って}          idiom=5
PREP   in_exchange_for      {と引き換えに}      idiom=5
PREP   together_with        {と共に}            idiom=5
PREP   other_than           {以外の}            idiom=5
PREP   as_to                {に関して}          idiom=5
PREP   notwithstanding      {にもかかわらず}
# "including without limitation": the list that follows is not all there is.
ADV    without_limitation   {無制限に}          ADV  idiom=5
# "may change without notice": nobody is told first (予告なしに), not EDICT's
# 無届け of a deed done without leave.
ADV    without_notice       {予告なしに}        ADV  idiom=5
ADV    without_prior_notice {予告なしに}        ADV  idiom=5
ADV    without_warning      {警告なしに}        ADV  idiom=5
# (end of this section)

# ---- Dates: abbreviated days and months; words of headings ----
# The days and months as dates and changelogs abbreviate them ("Mon, 2 Aug
# 2010"); capitalised, so that "sat" and "wed" stay verbs.
WEEKDAY Mon  {月曜日}  N  f0=SSSC1102110M000
WEEKDAY Tue  {火曜日}  N  f0=SSSC1102110M000
WEEKDAY Wed  {水曜日}  N  f0=SSSC1102110M000
WEEKDAY Thu  {木曜日}  N  f0=SSSC1102110M000
WEEKDAY Fri  {金曜日}  N  f0=SSSC1102110M000
WEEKDAY Sat  {土曜日}  N  f0=SSSC1102110M000
MONTH  Jan   {１月}  N  f0=SSSC1102110M000
MONTH  Feb   {２月}  N  f0=SSSC1102110M000
MONTH  Mar   {３月}  N  f0=SSSC1102110M000
MONTH  Apr   {４月}  N  f0=SSSC1102110M000
MONTH  Jun   {６月}  N  f0=SSSC1102110M000
MONTH  Jul   {７月}  N  f0=SSSC1102110M000
MONTH  Aug   {８月}  N  f0=SSSC1102110M000
MONTH  Sep   {９月}  N  f0=SSSC1102110M000
MONTH  Sept  {９月}  N  f0=SSSC1102110M000
MONTH  Oct   {１０月}  N  f0=SSSC1102110M000
MONTH  Nov   {１１月}  N  f0=SSSC1102110M000
MONTH  Dec   {１２月}  N  f0=SSSC1102110M000
# "Status:" labels the state of a thing in a list of them.
N      status        {状態}  N
# "Last updated: 10 February 2015": when a text was last changed.
N      last_updated  {最終更新}  N  idiom=5
# (end of this section)

# ---- Words of remarks in parentheses ----
# "(not recommended)", "is recommended": what one is advised to use or do
# (推奨する), not the 推す of backing a candidate.
VT01  recommend   {推奨}su-     Vsu
# "at least one of those projects", "at least 2.69": the least the number
# may be (少なくとも一つ); the grammar's ABOUT, before a noun phrase.
ABOUT  at_least   {少なくとも}  ADV  idiom=5
# (end of this section)

# ---- Prepositions, pronouns and adverbs ----
# Prepositions of README and licence prose.  A phrase of one that modifies a
# noun takes its adnominal form in the analysis rules (内の, に対する).
PREP   within           {内で}
PREP   among            {の間で}
PREP   per              {当たり}
PREP   via              {経由で}
PREP   upon             {に}
PREP   across           {にわたって}
PREP   toward           {に向かって}
PREP   towards          {に向かって}
PREP   beyond           {を越えて}
PREP   except           {を除いて}
PREP   except_for       {を除いて}         idiom=5
# "except in the case of a directory", "except after the sign", "except if
# it is set": "except" before a phrase or a clause sets aside where, when or
# in what case the rest holds (ディレクトリの場合を除いて, 記号の後を除いて,
# 設定されている場合を除いて); read apart, the phrase said where the clause
# holds and the exception was lost.
PREP   except_in        {を除いて}         idiom=5
PREP   except_after     {の後を除いて}     idiom=5
PREP   except_before    {の前を除いて}     idiom=5
PREP   except_during    {の間を除いて}     idiom=5
PREP   except_within    {の中を除いて}     idiom=5
PREP   except_inside    {の中を除いて}     idiom=5
SCONJ  except_if        {場合を除いて}     CONJ  idiom=5
SCONJ  except_where     {場合を除いて}     CONJ  idiom=5
SCONJ  except_that      {ことを除いて}     CONJ  idiom=5
PREP   including        {を含めて}
PREP   unlike           {と違って}
PREP   against          {に対して}
PREP   onto             {の上に}
PREP   throughout       {全体で}
PREP   inside           {の中で}
PREP   outside          {の外で}
# "The kids are playing outside", "He is practising upstairs": where the
# doing is, without a noun after it (外で, 二階で).
ADV    outside          {外で}       ADV
PREP   along            {に沿って}
PREP   along_with       {と共に}           idiom=5
PREP   below            {の下で}
ADV  below          {以下で}        ADV
TEXTPLACE  below        {以下に}            OTHER
PREP   above            {の上で}
ADV  above          {上で}          ADV
# "the above policy", "the above example": what was said above, 上記の before
# the noun, as "following" is 以下の.
ADJ  above              {上記}-           NAno
PREP   despite          {にもかかわらず}
PREP   regarding        {に関して}
PREP   concerning       {に関して}
PREP   besides          {の他に}
ADV  besides            {その上}          ADV  sentence
PREP   instead_of       {の代わりに}       idiom=5
PREP   according_to     {に従って}         idiom=5
PREP   due_to           {が原因で}         idiom=5
PREP   because_of       {のために}         idiom=5
PREP   out_of           {から}             idiom=5
PREP   up_to            {まで}             idiom=5
PREP   prior_to         {の前に}           idiom=5
PREP   in_addition_to   {に加えて}         idiom=5
PREP   on_behalf_of     {の代わりに}       idiom=5
# "on my behalf", "on his behalf": in the place of the one the possessive
# names (私の代わりに).
ADV    on_my_behalf     {私の代わりに}     ADV  idiom=5
ADV    on_our_behalf    {私達の代わりに}   ADV  idiom=5
ADV    on_your_behalf   {あなたの代わりに} ADV  idiom=5
ADV    on_his_behalf    {彼の代わりに}     ADV  idiom=5
ADV    on_her_behalf    {彼女の代わりに}   ADV  idiom=5
ADV    on_their_behalf  {彼らの代わりに}   ADV  idiom=5
PREP   in_accordance_with {に従って}       idiom=5
PREP   with_respect_to  {に関して}         idiom=5
PREP   with_regard_to   {に関して}         idiom=5
PREP   with_regards_to  {に関して}         idiom=5
PREP   in_regard_to     {に関して}         idiom=5
# "used in conjunction with Java NIO": together with it (と組み合わせて,
# not 会合で).
PREP   in_conjunction_with {と組み合わせて} idiom=5
PREP   in_combination_with {と組み合わせて} idiom=5

# Reflexive and indefinite pronouns.
PRN    itself      {それ自体}      N    f0=S31B0
SELFEMPH  itself      {自体}  N
PRN    themselves  {彼ら自身}      N    f0=P31B0
SELFEMPH  themselves  {自体}  N
PRN    yourself    {あなた自身}    N    f0=S21B0  sem=human
PRN    yourselves  {あなた達自身}  N    f0=P21B0  sem=human
PRN    myself      {私自身}        N    f0=S11B0  sem=human
PRN    himself     {彼自身}        N    f0=S31B0  sem=human
PRN    herself     {彼女自身}      N    f0=S31B0  sem=human
PRN    ourselves   {私達自身}      N    f0=P11B0  sem=human
PRN    anyone      {誰でも}        N    f0=S31B0  sem=human
PRN    anybody     {誰でも}        N    f0=S31B0  sem=human
PRN    someone     {誰か}          N    f0=S31B0  sem=human
PRN    somebody    {誰か}          N    f0=S31B0  sem=human
PRN    everyone    {皆}            N    f0=S31B0  sem=human
PRN    everybody   {皆}            N    f0=S31B0  sem=human
PRN    nobody      {誰も}          N    f0=S31B0  sem=human
PRN    no_one      {誰も}          N    f0=S31B0  sem=human  idiom=5
PRN    nothing     {何も}          N    f0=S31B0
PRN    others      {他のもの}      N    f0=P31B0

# Adverbs of manner and degree the generated dictionary lacks.
ADV  actually       {実際に}        ADV  sentence
ADV  normally       {通常}          ADV  sentence
ADV  effectively    {効果的に}      ADV
ADV  permanently    {永久に}        ADV
ADV  manually       {手動で}        ADV
ADV  specifically   {特に}          ADV
ADV  reasonably     {合理的に}      ADV
ADV  correctly      {正しく}        ADV
ADV  exactly        {正確に}        ADV
ADV  especially     {特に}          ADV
ADV  properly       {適切に}        ADV
ADV  widely         {広く}          ADV
ADV  obviously      {明らかに}      ADV  sentence
ADV  indirectly     {間接的に}      ADV
ADV  dynamically    {動的に}        ADV
ADV  statically     {静的に}        ADV
ADV  carefully      {注意深く}      ADV
ADV  accordingly    {それに応じて}  ADV
ADV  newly          {新たに}        ADV
ADV  separately     {別々に}        ADV
ADV  previously     {以前に}        ADV
ADV  mostly         {主に}          ADV
ADV  mainly         {主に}          ADV
ADV  likewise       {同様に}        ADV  sentence
ADV  regardless     {関係なく}      ADV

# Nouns of software and its documentation, in their usual sense there.
N  module         {モジュール}  N  domain=technical:2
N  parameter      {パラメータ}  N
N  header         {ヘッダ}  N  domain=technical:2
N  config         {設定}  N
N  wrapper        {ラッパー}  N  domain=technical:2
N  buffer         {バッファ}  N  domain=technical:2
VT01  buffer         {バッファリング}su-  Vsu
N  archive        {アーカイブ}  N
VT01  archive        {アーカイブ}su-  Vsu
N  functionality  {機能}  N  mass  plural=functionalities
N  socket         {ソケット}  N  domain=technical:2
N  syntax         {構文}  N
N  programmer     {プログラマ}  N  sem=human
N  runtime        {ランタイム}  N
N  filesystem     {ファイルシステム}  N  domain=technical:2
N  subdirectory   {サブディレクトリ}  N  plural=subdirectories
N  benchmark      {ベンチマーク}  N
VT01  benchmark      {ベンチマーク}su-  Vsu
N  fallback       {フォールバック}  N
N  tarball        {tarボール}  N
N  locale         {ロケール}  N  domain=technical:2
N  merchantability {商品性}  N  mass
N  modification   {変更}  N
N  application    {アプリケーション}  N  domain=technical:1
# An application one submits and has approved is a request (申請;
# tools/grammar/word_senses.gram).
N  application    {申請}  N  p=-20  sem=document
N  section        {節}  N
# A manual page's or a binary file's section.
N  section        {セクション}  N  p=-20  domain=technical:1
N  derivative     {派生物}  N
ADJ  derivative     {派生的}-       NAna
N  debugging      {デバッグ}  N  mass  domain=technical:3
N  upgrade        {アップグレード}  N
VT01  upgrade        {アップグレード}su-  Vsu
N  workaround     {回避策}  N
N  backend        {バックエンド}  N  domain=technical:2
N  frontend       {フロントエンド}  N  domain=technical:2
N  namespace      {名前空間}  N
N  plugin         {プラグイン}  N  domain=technical:3
N  toolchain      {ツールチェーン}  N
N  repository     {リポジトリ}  N  plural=repositories  domain=technical:2

# Adjectives of the same prose.
ADJ  electronic     {電子的}-       NAna
ADJ  visible        {可視}-         NAna
ADJ  cryptographic  {暗号}-         NAno
ADJ  accessible     {アクセス可能}- NAna
ADJ  proprietary    {独占的}-       NAna
ADJ  functional     {機能的}-       NAna
ADJ  consequential  {結果的}-       NAna
ADJ  unmodified     {未変更}-       NAno
ADJ  intact         {無傷}-         NAno
ADJ  verbatim       {逐語的}-       NAna
ADJ  optional       {任意}-         NAno
ADJ  mandatory      {必須}-         NAno
ADJ  obsolete       {時代遅れ}-     NAno
ADJ  experimental   {実験的}-       NAna
ADJ  recursive      {再帰的}-       NAna
N  rule           {規則}  N
N  platform       {プラットフォーム}  N  sem=platform
ADJ  commercial     {商業的}-       NAna
N  information    {情報}  N  mass
# (end of this section)

# ---- Where software runs: systems, machines, screens and the web ----
# A program runs, a file is kept and a page is shown on one of these: "on"
# before them is 上で (Linux上で, サーバ上に), not a surface's の上で.
N     server       {サーバ}          N  sem=platform  domain=technical:2
N     screen       {画面}            N  sem=platform
N     website      {ウェブサイト}    N  sem=platform  domain=technical:2
N     web_site     {ウェブサイト}    N  sem=platform  domain=technical:2
N     internet     {インターネット}  N  mass  sem=platform  domain=technical:2
N     Internet     {インターネット}  N  proper  sem=platform  domain=technical:2
# Compounds EDICT holds, which an all-core reading of their words would beat.
N     remote_host  {リモートホスト}  N  sem=platform  idiom=5  domain=technical:3
N     host_name    {ホスト名}        N  idiom=5  domain=technical:3
N     host         {ホスト}          N  sem=platform  domain=technical:2
VT01  host         {主催}su-         Vsu
VT01  host         {ホスト}su-       Vsu  p=-20  domain=technical:1
N     desktop      {デスクトップ}    N  sem=platform  domain=technical:2
N     Linux        {Linux}           N  proper  sem=platform  domain=technical:3
N     Unix         {Unix}            N  proper  sem=platform  domain=technical:3
N     Windows      {Windows}         N  proper  sem=platform  domain=technical:3
N     macOS        {macOS}           N  proper  sem=platform  domain=technical:3
# Machines and makers whose names are also English words (a raincoat, an acorn).
N     Macintosh    {Macintosh}       N  proper  sem=platform  domain=technical:3
N     Acorn        {Acorn}           N  proper  sem=organization  domain=technical:2
N     Debian       {Debian}          N  proper  sem=platform  domain=technical:3
N     Ubuntu       {Ubuntu}          N  proper  sem=platform  domain=technical:3
N     FreeBSD      {FreeBSD}         N  proper  sem=platform  domain=technical:3
N     Android      {Android}         N  proper  sem=platform  domain=technical:3
N     GitHub       {GitHub}          N  proper  sem=platform  domain=technical:3
# (end of this section)

# ---- Copyright notices ----
N          c          {C}       N    proper  domain=technical:2
CMARK      c          {C}       N    f0=SSSC1102110M000
# The holder of most of the licences shipped, by the name it goes by in Japan.
N          Free_Software_Foundation  {フリーソフトウェア財団}  N  proper  idiom=5
# (end of this section)

# ---- Names of licences; verbs and phrases of long sentences ----
# The licences by the names they go by in Japanese, one word each, as the
# foundation that publishes them is; with "GNU" too, so that "the GNU" is
# never a noun phrase of its own before the rest of the name.
N  General_Public_License          {一般公衆ライセンス}            N  idiom=5
N  Lesser_General_Public_License   {劣等一般公衆ライセンス}        N  idiom=5
N  Library_General_Public_License  {ライブラリ一般公衆ライセンス}  N  idiom=5
N  GNU_General_Public_License          {GNU一般公衆ライセンス}            N  idiom=5
N  GNU_Lesser_General_Public_License   {GNU劣等一般公衆ライセンス}        N  idiom=5
N  GNU_Library_General_Public_License  {GNUライブラリ一般公衆ライセンス}  N  idiom=5
# A copy is received (受け取る), not undergone; one text complements
# another (補完する).
VT01  receive     {受け取}r-  VCr
N     complement  {補足}      N
VT01  complement  {補完}su-   Vsu
ADV   from_time_to_time  {時々}  ADV  idiom=5
# "in the hope that it will be useful": what one hopes, a clause after
# "that", is what the doing is done wishing for (…ことを願って).
PREPTHAT  in_the_hope  {を願って}
# "without even the implied warranty": さえ after what it stresses.
# Listing it hides the guessed readings: an adverb before a comparative
# (さらに良い) and the adjective of a flat surface stay as readings.
EVEN  even  {さえ}
ADV   even  {さらに}  ADV
ADJ   even  {平ら}-   NAna
# The terms of warranty disclaimers.
N  implied_warranty  {黙示の保証}  N  plural=implied_warranties
N  fitness_for_a_particular_purpose  {特定目的への適合性}  N  mass  idiom=5
# One contacts a person: に連絡する.
VT01  contact  {連絡}su-  Vsu  transplant=NP:+ni
N     contact  {連絡}     N
# (end of this section)

# ---- Command lines: the prompt ----
# The shell's prompt before a command line, kept as written with the line;
# elsewhere a name, as the sign of a variable or of the end of a line.
PROMPT     $                 {$}          N    f0=SSSC1102110M000
N          $                 {$}          N
# (end of this section)

# ---- Coordination: what ends a list without naming more ----
# "encryption, signatures and more", "GNOME, KDE and many others": what ends
# a list without naming more of it, など after the last item.
ETCTAIL  and_more         {など}  N
ETCTAIL  and_many_more    {など}  N
ETCTAIL  and_many_others  {など}  N
ETCTAIL  and_so_on        {など}  N  idiom=5
ETCTAIL  and_so_forth     {など}  N  idiom=5
ETCTAIL  and_the_like     {など}  N  idiom=5
ETCTAIL  and_such         {など}  N
# (end of this section)

# ---- Sentence openers and subordinating conjunctions ----
# Sentence adverbs that open README sentences: "For now, ..." (今のところ),
# "Either way, ..." (いずれにしても), "In short, ..." (要するに), "On the
# other hand" and its shorthand "OTOH" (一方), "At the very least"
# (少なくとも), "As above" (上記のように), "More specifically" and "More
# precisely" (より具体的には, より正確には), "Besides" (その上).
ADV  for_now            {今のところ}      ADV  idiom=5  sentence
ADV  either_way         {いずれにしても}  ADV  idiom=5  sentence
ADV  in_short           {要するに}        ADV  idiom=5  sentence
ADV  on_the_other_hand  {一方}            ADV  idiom=5  sentence
ADV  otoh               {一方}            ADV  sentence
ADV  at_the_very_least  {少なくとも}      ADV  idiom=5  sentence
ADV  as_above           {上記のように}    ADV  idiom=5  sentence
ADV  more_specifically  {より具体的には}  ADV  idiom=5  sentence
ADV  more_precisely     {より正確には}    ADV  idiom=5  sentence
# "until it is done", "whenever you run it", "as soon as you decide": the
# clause in its dictionary form and まで, たびに or とすぐに (終わるまで,
# 実行するたびに, 決めるとすぐに); "as soon as possible" is できるだけ早く.
SCONJ  whenever             {たびに}          CONJ
SCONJ  as_soon_as           {とすぐに}        CONJ  idiom=5
# "By the time we arrived, the film had begun": when the clause came true,
# 着いた頃には.
SCONJ  by_the_time          {頃には}          CONJ  idiom=5
ADV    as_soon_as_possible  {できるだけ早く}  ADV   idiom=5
# "at your own risk" is 自己責任で, and "on its own" 単独で, each one
# adverb over the possessive with "own".
ADV  at_your_own_risk   {自己責任で}      ADV  idiom=5
ADV  at_their_own_risk  {自己責任で}      ADV  idiom=5
ADV  on_its_own         {単独で}          ADV  idiom=5  sentence
# "Many thanks to all the people who ...": thanks opening a sentence, as
# "thank you very much" does (全ての人にどうもありがとう).
HELLO  many_thanks       {どうもありがとう}  OTHER  idiom=5
HELLO  thanks_a_lot      {どうもありがとう}  OTHER  idiom=5
HELLO  thanks_so_much    {どうもありがとう}  OTHER  idiom=5
HELLO  thank_you_so_much  {どうもありがとう}  OTHER  idiom=5
HELLO  thanks_again      {改めてありがとう}  OTHER  idiom=5
HELLO  thank_you_again   {改めてありがとう}  OTHER  idiom=5
# "At the beginning of the file": at its start (ファイルの初めに).
PREP   at_the_beginning_of  {の初めに}     idiom=5
# "Below is ...", "Following is ...": 以下に (grammar: TEXTPLACE).
# (end of this section)

# ---- Prepositional phrases: logging in, by default, at run time ----
# "Please send these to:", "Documentation is installed in": the place the
# lines after the clause give, 以下 and the particle of a place one goes to
# or is in.  Not "on", which ends settings ("set bell-style on").
# Signing in and out of a system: "log in as the user" (ユーザーとして
# ログインする), "after logging in" (ログインした後で).
VI01   log_in    {ログイン}su-    Vsu  third=logs_in past=logged_in ing=logging_in
VI01   sign_in   {サインイン}su-  Vsu  third=signs_in past=signed_in ing=signing_in idiom=5
VI01   sign_out  {サインアウト}su-  Vsu  third=signs_out past=signed_out ing=signing_out idiom=5
VI01   log_on    {ログオン}su-    Vsu  third=logs_on past=logged_on ing=logging_on
VI01   log_out   {ログアウト}su-  Vsu  third=logs_out past=logged_out ing=logging_out
N      log-in    {ログイン}       N
# When and how a build does things: "enabled by default" (デフォルトで
# 有効だ), "found at configure time" (configure時に見つけられる),
# "modified at run time" (実行時に変更される).
ADV    by_default         {デフォルトで}    ADV  sentence  domain=technical:2
ADV    at_configure_time  {configure時に}   ADV  idiom=5
ADV    at_run_time        {実行時に}        ADV  idiom=5
# How a thing happened unmeant: "by accident" 誤って, "by chance" 偶然.
ADV    by_accident        {誤って}          ADV  idiom=5
ADV    by_mistake         {誤って}          ADV  idiom=5
ADV    by_chance          {偶然}            ADV  idiom=5
# The script a build runs first keeps its name: "options to the configure
# script" (configureスクリプトへのオプション), not the verb.
N        configure_script  {configureスクリプト}  N  plural=configure_scripts  idiom=5
# (end of this section)

# ---- Own, just and adverbs of degree ----
# "its own", "your own": 自身の after the owner (grammar: OWNDET).
OWN  own       {自身の}      N
# "only the files": のみ after the noun phrase, which takes its particle.
ONLYNP  just  {のみ}  N
# "Could you just confirm it?", "I just wanted to check": a request made
# light (ちょっと) beside "just" of only (単に; tools/grammar/word_senses.gram).
ADV  just      {単に}        ADV
ADV  just      {ちょっと}    ADV  p=-20
ADV  greatly   {大いに}      ADV
ADV  ideally   {理想的には}  ADV
# (end of this section)

# ---- Nouns and verbs of software ----
# Nouns of software the core lexicon answers for as verbs only, or that
# EDICT reads in another field's sense first ("code" is 暗号 there).  A
# headword listed here must carry every reading it needs.
N      code         {コード}        N    mass  domain=technical:2
N      code         {コード}        N    p=-5
VT01   code         {コーディング}su-  Vsu
N      protocol     {プロトコル}    N  domain=technical:2
N      template     {テンプレート}  N
N      conversion   {変換}          N
N      console      {コンソール}    N
VT01   console      {慰め}-         VV
N      variable     {変数}          N  domain=technical:2
ADJ    variable     {可変}-         NAno
N      source       {ソース}        N
N      function     {関数}          N  domain=technical:2
VI01   function     {機能}su-       Vsu
N      root         {root}          N
N      bash         {bash}          N
VT01   bash         {叩}k-          VCk
VT01   hash         {ハッシュ}su-   Vsu
N      hash         {ハッシュ}      N
VT01   target       {対象と}su-     Vsu
N      target       {ターゲット}    N
# Nouns of software spelt as a verb or as an adjective's plural, whole: "the
# look and feel of the desktop", "a graphics library", "an include file".
N      look_and_feel  {ルックアンドフィール}  N
# C's directive names the files and places it reads; "include" alone stays
# the verb, so that "Goals include:" keeps it.
N      include_file       {インクルードファイル}        N
N      include_path       {インクルードパス}            N
N      include_directory  {インクルードディレクトリ}    N
N      graphics     {グラフィックス}  N  mass  domain=technical:2
ADJ    secure       {安全}-         NAna
VT01   secure       {確保}su-       Vsu
PRN    something    {何か}          N    f0=S31B0
# Degree adverbs before an adjective: かなり易しい, 完璧に動作する.
ADV    quite        {かなり}        ADV  degree
ADV    perfectly    {完璧に}        ADV
ADV    online       {オンラインで}  ADV
N      online       {オンライン}    N
N      bug_fix      {バグ修正}      N    idiom=5
N      operating_system  {オペレーティングシステム}  N  idiom=5
N      thread       {スレッド}      N  domain=technical:2
ADJ    thread_safe  {スレッドセーフ}-  NAna  idiom=5
VT01   execute      {実行}su-       Vsu
ADV    recently     {最近}          ADV
N      location     {場所}          N
ADV    commonly     {一般に}        ADV
ADV    most_commonly  {最も一般的には}  ADV  idiom=5  sentence
# "a few files": いくつかのファイル, a determiner as "some" is.  Before a
# unit of time or a noun a counter counts it is a number, 数 (数分, 数日間,
# 数人の学生).
ART    a_few        {いくつかの}    DET  f0=M30B0
NUMBER a_few        {数}            N    f0=PPPC1101110M000
VT01   make_use_of  {利用}su-       Vsu  third=makes_use_of past=made_use_of pastpart=made_use_of ing=making_use_of idiom=5
# "Have fun!": 楽しんでください.
VI01   have_fun     {楽し}m-        VCm  third=has_fun past=had_fun pastpart=had_fun ing=having_fun idiom=5
# "Mail me": the person written to takes に (私にメールしてください).
VT01   mail         {メール}su-     Vsu  transplant=NP:+ni
N      mail         {メール}        N    mass  plural=mails  sem=communication
VT01   email        {メール}su-     Vsu  transplant=NP:+ni
N      email        {メール}        N  sem=communication
# "works OK": without trouble.
ADV    ok           {問題なく}      ADV
ADJ    ok           {問題な}-       ADJ
N      ok           {OK}            N
# "It's no use crying": doing it is in vain, 無駄.
ADJ    no_use       {無駄}          NAna
# "Are you all right?": well, 大丈夫, never 全ての右.
ADJ    all_right    {大丈夫}        NAna  idiom=5
ENOUGHPOST  enough  {十分}          ADV
ADJ    enough       {十分}-         NAna  p=-10
ADJ    straightforward  {簡単}-     NAna
ADV    very_much    {とても}        ADV  idiom=5
N      memory       {メモリ}        N    mass  plural=memories  domain=technical:2
N      allocation   {割り当て}      N
N      group        {グループ}      N
N      extension    {拡張}          N
# The end of a file's name (".txt"); the words near it choose.
N      extension    {拡張子}        N    p=-20
N      option       {オプション}    N
# Adverbs of degree, time and manner that EDICT reads as adjectives or
# nouns ("slightly" いささかな, "immediately" すぐ).
ADV    slightly     {わずかに}      ADV
# "immediately after the notices": 掲示の直後に, one preposition, so that
# the phrase still stands alone between commas.
PREP   immediately_after   {の直後に}   idiom=5
PREP   immediately_before  {の直前に}   idiom=5
VT01   override     {上書き}su-     Vsu  past=overrode pastpart=overridden
VT01   automate     {自動化}su-     Vsu
N      builtin      {組み込み}      N    p=-5
ADJ    builtin      {組み込み}-     NAno
ADV    actively     {積極的に}      ADV
ADV    immediately  {すぐに}        ADV
ADV    highly       {非常に}        ADV
ADV    fairly       {かなり}        ADV  degree
ADV    extremely    {非常に}        ADV  degree
ADV    nearly       {ほぼ}          ADV
# "for almost twenty years", "nearly 500 people": before a number it is
# all but that many (ほぼ二十年; grammar: NUMBER -> NUMBERapprox NUMBER).
NUMBERapprox  nearly  {ほぼ}        OTHER
ADV    almost       {ほとんど}      ADV
NUMBERapprox  almost  {ほぼ}        OTHER
# "approximately 500 yen": 約 before an amount.
ADV    approximately  {約}          ADV
ADV    somewhat     {やや}          ADV
ADV    naturally    {当然}          ADV  sentence
ADV    pretty_much  {ほぼ}          ADV  idiom=5
ADV    more_or_less {多かれ少なかれ}  ADV  idiom=5
ADV    most_often   {最もよく}      ADV  idiom=5
# "works fine": without trouble, as "works OK"; "that is fine" 問題ない.
ADV    fine         {問題なく}      ADV
ADJ    fine         {問題な}-       ADJ
# A person who is fine is 元気 (word senses).
ADJ    fine         {元気}-         NAna p=-10
N      fine         {罰金}          N    p=-10
ADV    earlier      {以前に}        ADV
# Coming or leaving earlier is もっと早く (word senses).
ADV    earlier      {もっと早く}    ADV  p=-10
ADV    ahead        {先に}          ADV
ADV    aside        {脇に}          ADV
# The particles of phrasal verbs are also plain adverbs of direction, so a
# verb no phrasal line knows still takes one: "pops up", "throws out old
# entries", "moved away".
ADV    up           {上へ}          ADV
ADV    out          {外へ}          ADV
ADV    away         {離れて}        ADV
# Phrasal verbs of README prose.
VI01   fall_back    {フォールバック}su-  Vsu  third=falls_back past=fell_back pastpart=fallen_back ing=falling_back idiom=5
VI01   go_away      {消え}-         VV   third=goes_away past=went_away pastpart=gone_away ing=going_away idiom=5
VT01   check_for    {確認}su-       Vsu  third=checks_for past=checked_for ing=checking_for idiom=5
N      implementation  {実装}       N  domain=technical:2
N      existence    {存在}          N    mass
ADJ    built-in     {組み込み}-     NAno
# Hyphenated compounds of technical and everyday English, one word each:
# "real-time updates" リアルタイムの更新, "a command-line tool" コマンドライン
# ツール, "up-to-date" 最新の, "user-friendly" 使いやすい.
ADJ    real-time        {リアルタイム}-      NAno
N      command-line     {コマンドライン}     N
N      command_line     {コマンドライン}     N
ADJ    open-source      {オープンソース}-    NAno
ADJ    open_source      {オープンソース}-    NAno  idiom=5  domain=technical:2
ADJ    up-to-date       {最新}-              NAno  idiom=5
ADJ    user-friendly    {使いやす}-          ADJ
ADJ    easy-to-use      {使いやす}-          ADJ
ADJ    easy_to_use      {使いやす}-          ADJ
ADJ    well-known       {有名}-              NAna
ADJ    high-level       {高水準}-            NAno
ADJ    low-level        {低水準}-            NAno
ADJ    third-party      {サードパーティ}-    NAno
ADJ    read-only        {読み取り専用}-      NAno
ADJ    read-write       {読み書き}-          NAno
ADJ    read/write       {読み書き}-          NAno
ADJ    thread-safe      {スレッドセーフ}-    NAna
ADJ    cross-platform   {クロスプラットフォーム}-  NAno
ADJ    full-featured    {多機能}-            NAno
ADJ    general-purpose  {汎用}-              NAno
ADJ    high-quality     {高品質}-            NAno
ADJ    long-term        {長期的}-            NAna
ADJ    short-term       {短期的}-            NAna
ADJ    step-by-step     {段階的}-            NAna
ADJ    state-of-the-art {最先端}-            NAno
ADJ    multi-user       {マルチユーザー}-    NAno
ADJ    stand-alone      {スタンドアロン}-    NAno
ADJ    object-oriented  {オブジェクト指向}-  NAno
ADJ    object_oriented  {オブジェクト指向}-  NAno
ADJ    human-readable   {人間可読}-          NAno
ADJ    machine-readable {機械可読}-          NAno
ADJ    key-value        {キーバリュー}-      NAno
ADJ    two-factor       {二要素}-            NAno
ADJ    in-memory        {インメモリ}-        NAno
ADJ    lower-level      {より低水準}-        NAno
ADJ    higher-level     {より高水準}-        NAno
ADJ    type-safe        {型安全}-            NAna
ADJ    non-free         {非フリー}-          NAno
ADJ    object-relational  {オブジェクトリレーショナル}-  NAno
ADJ    high-throughput  {ハイスループット}-  NAno
ADJ    user-mode        {ユーザーモード}-    NAno
ADJ    stripped-down    {簡易}-              NAno
ADJ    non-empty        {空でな}-            ADJ
ADJ    well-defined     {明確に定義された}   N
ADJ    so-called        {いわゆる}           N
ADJ    long-running     {長時間実行される}   N
VT01   cross-compile    {クロスコンパイル}su-  Vsu
# A verb done again, written with its hyphen: the whole word, never EDICT's
# unrelated noun ("re-create" 気晴らし, "re-use" 流用) nor left in English;
# written whole, "recreate" is mostly done to files too.
VT01   re-use           {再利用}su-          Vsu
N      re-use           {再利用}             N    mass
VT01   re-create        {再作成}su-          Vsu
VT01   recreate         {再作成}su-          Vsu
VT01   re-enable        {再び有効に}su-      Vsu
N      pretty-printing  {整形表示}           N    mass
N      dry-run          {ドライラン}         N
N      e-mail           {メール}             N  sem=communication
N      plug-in          {プラグイン}         N
N      add-on           {アドオン}           N
N      front-end        {フロントエンド}     N
N      back-end         {バックエンド}       N
N      run-time         {実行時}             N
N      compile-time     {コンパイル時}       N
# Combining forms: the second half of a hyphenated compound the dictionary
# does not hold whole.  An N form is the counter after a number ("a
# five-minute break" 5分の, "a 64-bit system" 64ビットの, "a two-day meeting"
# 2日間の); an ADJ form makes an adjective of the noun or name before it
# ("web-based" ウェブベースの, "platform-independent" プラットフォームに依存しない).
N      -second          {秒}                 N
N      -minute          {分}                 N
N      -hour            {時間}               N
N      -day             {日間}               N
N      -week            {週間}               N
N      -month           {か月}               N
N      -year            {年}                 N
N      -bit             {ビット}             N
N      -byte            {バイト}             N
N      -core            {コア}               N
N      -digit           {桁}                 N
N      -page            {ページ}             N
N      -step            {段階}               N
N      -story           {階建て}             N
N      -person          {人}                 N
N      -dimensional     {次元}               N
ADJ    -based           {ベース}-            NAno
ADJ    -specific        {固有}-              NAno
ADJ    -defined         {定義}-              NAno
ADJ    -oriented        {指向}-              NAno
ADJ    -related         {関連}-              NAno
ADJ    -compatible      {互換}-              NAno
ADJ    -aware           {対応}-              NAno
ADJ    -enabled         {対応}-              NAno
ADJ    -driven          {駆動}-              NAno
ADJ    -dependent       {依存}-              NAno
ADJ    -only            {専用}-              NAno
ADJ    -side            {側}-                NAno
ADJ    -level           {レベル}-            NAno
ADJ    -like            {のよう}-            NAna
ADJ    -friendly        {に優し}-            ADJ
ADJ    -independent     {に依存しな}-        ADJ
ADJ    -provided        {提供}-              NAno
ADJ    -supplied        {提供}-              NAno
ADJ    -specified       {指定}-              NAno
ADJ    -controlled      {管理}-              NAno
ADJ    -separated       {区切り}-            NAno
ADJ    -accelerated     {アクセラレーション対応}-  NAno
ADJ    -rich            {豊富}-              NAna
# The same forms after a space ("a graph based model" グラフベースのモデル,
# "an object oriented language"): the bare word's reading of the form,
# `spaced`, which only the grammar's noun-and-form rule takes.
ADJ    based            {ベース}-            NAno  spaced
ADJ    oriented         {指向}-              NAno  spaced
ADJ    driven           {駆動}-              NAno  spaced
# Nouns that English uses before a noun stay nouns in Japanese, a compound
# or の, never a loanword な adjective: "standard input" 標準入力, "the standard
# library" 標準のライブラリ (not スタンダードな).  The streams are kept whole
# (idiom=5), so that a longer sentence never reads them 標準の入力.
N      standard_input   {標準入力}           N    mass  idiom=5  domain=technical:3
N      standard_output  {標準出力}           N    mass  idiom=5  domain=technical:3
N      standard_error   {標準エラー出力}     N    mass  idiom=5  domain=technical:3
ADJ    standard         {標準}-              NAno
N      standard         {基準}               N
ADJ    virtual          {仮想}-              NAno
ADJ    basic            {基本的}-            NAna
N      public_key       {公開鍵}             N
N      private_key      {秘密鍵}             N
# "at compile time", "at run time": when a program is built or run.
ADV    at_compile_time  {コンパイル時に}  ADV  idiom=5
ADV    at_runtime       {実行時に}        ADV  idiom=5
ADV    at_build_time    {ビルド時に}      ADV  idiom=5
ADV    at_install_time  {インストール時に}  ADV  idiom=5
# The same of the moments a system starts, stops or lets a user in: "at
# startup" 起動時に, "at login" ログイン時に, each a word of software.
ADV    at_startup       {起動時に}        ADV  idiom=5  domain=technical:2
ADV    at_boot          {起動時に}        ADV  idiom=5  domain=technical:2
ADV    at_boot_time     {起動時に}        ADV  idiom=5  domain=technical:2
ADV    at_shutdown      {シャットダウン時に}  ADV  idiom=5  domain=technical:2
ADV    at_login         {ログイン時に}    ADV  idiom=5  domain=technical:2
ADV    at_exit          {終了時に}        ADV  idiom=5
# What a program does or returns as a run ends well or not ("zero on
# success" 成功時に〇, not 合格の上の〇).
ADV    on_success       {成功時に}        ADV  idiom=5  domain=technical:2
ADV    on_failure       {失敗時に}        ADV  idiom=5  domain=technical:2
ADV    on_error         {エラー時に}      ADV  idiom=5  domain=technical:2
# (end of this section)

# ---- Verbs of holding a thing to be so; nouns and adjectives they need ----
# "consider it useful", "deem it necessary": verbs of holding a thing to be
# so take a complement after their object (それを有用だと思う).
VT01  consider  {思}w-    VCw  takes=complement
VT02   consider     {見な}s-        VCs  takes=complement
VT01   consider     {思}w-          VCw  takes=ing
VT01  deem      {見な}s-  VCs  takes=complement
# "revised versions" of a licence are 改訂された, not 改められた.
VT01  revise    {改訂}su- Vsu
# "proves defective": what a thing turns out to be (不良だと判明する);
# "prove it" is 証明する.
VT01  prove     {証明}su- Vsu  takes=that
VI01  prove     {判明}su- Vsu  takes=complement
# "contact you by electronic and paper mail": both kinds of mail, as one
# phrase (電子メールと郵便).
N     electronic_and_paper_mail  {電子メールと郵便}  N  mass idiom=5
# "make clear what is believed", "the rest of this License", "the absence
# of any warranty": what is made plain (明らかにする), the remainder (残り),
# the lack of a thing (保証の欠如); "clear the screen" is 消去する and "rest"
# as a verb 休む.
ADJ   clear     {明らか}-   NAna
VT01  clear     {消去}su-   Vsu
N     rest      {残り}      N    mass
VI01  rest      {休}m-      VCm
N     absence   {欠如}      N    mass  plural=absences
# "a guessed type", "guesses the encoding": what is judged without being
# known (推測する), not EDICT's 偲ぶ of remembering fondly.
VT01  guess     {推測}su-   Vsu  takes=that
N     guess     {推測}      N
# (end of this section)

# ---- Verbs of becoming and staying; nouns of documents ----
# What a subject becomes or stays (grammar: LINKCOMP).
VI01   remain       {残}r-             VCr   takes=complement
# Words of the licences' terms.
ADJ    effective    {有効}-            NAna
N      beginning    {冒頭}             N
N2     beginning    {の初め}           N   f0=SSSC1101110M0__
N      body         {本体}             N
VT01   precede      {先行}su-          Vsu   transplant=NP:+ni
VT01   fit          {合}w-             VCw   past=fit ing=fitting transplant=NP:+ni
VI01   fit          {収ま}r-           VCr   past=fit ing=fitting
N      text         {テキスト}         N
# One texts a person: sends a message (メッセージを送る), the person に.
VT01   text         {メッセージを送}r- VCr  transplant=NP:+ni
VI01   text         {メッセージを送}r- VCr
ADJ    prominent    {顕著}-            NAna
# The names of the licences, each one noun.
N      Free_Documentation_License      {フリー文書ライセンス}      N  idiom=5
N      GNU_Free_Documentation_License  {GNUフリー文書ライセンス}   N  idiom=5
# (end of this section)

# ---- Names of libraries; verbs of behaving and keeping in step ----
# Library names whose last letter is an s read as a plural otherwise: "how
# libdbus behaves".
N  libdbus  {libdbus}  N  proper
# Names of programming languages, programs and companies that are also
# common words: written with their capital they are the name, kept as
# written or in the company's katakana ("written in Ruby" Ruby で, "works
# at Apple" アップルで); in lower case the common word keeps its reading.
N  Ruby      {Ruby}          N  proper  sem=mental_object  domain=technical:2
N  Rust      {Rust}          N  proper  sem=mental_object  domain=technical:2
N  Python    {Python}        N  proper  sem=mental_object  domain=technical:3
N  Java      {Java}          N  proper  sem=mental_object  domain=technical:2
N  Julia     {Julia}         N  proper  sem=mental_object  domain=technical:2
N  Swift     {Swift}         N  proper  sem=mental_object  domain=technical:2
N  Dart      {Dart}          N  proper  sem=mental_object  domain=technical:2
N  Lisp      {Lisp}          N  proper  sem=mental_object  domain=technical:2
# Names of programming languages that are no English word: a library or a
# binding "for Haskell" or "written in Perl" is software's.
N  Haskell   {Haskell}       N  proper  sem=mental_object  domain=technical:2
N  Perl      {Perl}          N  proper  sem=mental_object
N  PostScript  {PostScript}  N  proper  sem=mental_object  domain=technical:2
N  Golang    {Golang}        N  proper  sem=mental_object  domain=technical:2
N  Lua       {Lua}           N  proper  sem=mental_object  domain=technical:2
N  Erlang    {Erlang}        N  proper  sem=mental_object  domain=technical:2
N  Kotlin    {Kotlin}        N  proper  sem=mental_object  domain=technical:2
N  Fortran   {Fortran}       N  proper  sem=mental_object  domain=technical:2
N  Clojure   {Clojure}       N  proper  sem=mental_object  domain=technical:2
N  Elixir    {Elixir}        N  proper  sem=mental_object  domain=technical:2
N  OCaml     {OCaml}         N  proper  sem=mental_object  domain=technical:2
N  Falcon    {Falcon}        N  proper  sem=product
N  Flask     {Flask}         N  proper  sem=product
N  Curses    {Curses}        N  proper  sem=product
N  Cinnamon  {Cinnamon}      N  proper  sem=product
N  Discord   {Discord}       N  proper  sem=product
N  Slack     {Slack}         N  proper  sem=product
N  Mono      {Mono}          N  proper  sem=product  domain=technical:2
N  Totem     {Totem}         N  proper  sem=product  domain=technical:2
N  Amazon    {アマゾン}      N  proper  sem=organization
N  Oracle    {オラクル}      N  proper  sem=organization
# "behaves as documented": acts (振る舞う), not EDICT's 出る first.
VI01  behave        {振る舞}w-      VCw
# "rewritten from scratch" (ゼロから書き換えられた), "in sync with the
# code" (コードと同期して).
N     scratch       {ゼロ}          N    mass
VT01  scratch       {引っ掻}k-      VCk
PREP  in_sync_with  {と同期して}    idiom=5
# "try a current development snapshot": a copy of the sources as they
# stand, not a photograph (写真).
N  snapshot  {スナップショット}  N
# (end of this section)

# ---- Phrases of reference: as per, for more ----
# "as per the instructions", "as per ABIs": what a thing is done according
# to (説明書に従って).
PREP   as_per          {に従って}    idiom=5
# "packaged for use with cargo", "a tool for use in scripts", "built for
# use on embedded systems": what a thing is made to be used with, in or on
# (cargo で使うために, スクリプトで使うための, システム上で使うために).
PREP   for_use_with    {で使うために}  idiom=5
PREP   for_use_in      {で使うために}  idiom=5
PREP   for_use_on      {上で使うために}  idiom=5
# "See the site for more.", "See the guide for more on running tests.":
# what to read for the details (詳しくは, テストについての詳細は), as "for
# more information" is; "for more" alone may still be "for more than".
ADV    for_more        {詳しくは}    ADV
PREP   for_more_about  {についての詳細は}    idiom=5
PREP   for_more_on     {についての詳細は}    idiom=5
# A snapshot of the sources and a stable release, as README files speak of
# them (開発スナップショット, 安定版); "snapshot" is read above.
ADJ    stable          {安定的}-     NAna
# "It is a self-extracting installer, so just follow the instructions.":
# an installer (インストーラー); instructions are followed, に従う.
N      installer       {インストーラー}    N
VT01   follow          {従}w-        VCw   transplant=NP:+ni
# (end of this section)

# ---- Quantifiers standing alone; verbs whose object EDICT leaves out ----
# Quantifiers standing for the noun they count: "Some are complete", "Many
# are mentioned", "don't know much about it", "from one version to another".
PRN    another      {別のもの}      N    f0=S31B0
ART    another      {別の}          DET  f0=S30B0
ADJ    another      {別}-           NAno p=-5
# Verbs whose object EDICT leaves out: "predate the standard" (基準に先立つ),
# "emulate the API" (APIをエミュレートする).
VT01   predate      {先立}t-        VCt  transplant=NP:+ni
VT01   emulate      {エミュレート}su-  Vsu
N      emulation    {エミュレーション}  N
N      rewrite      {書き換え}      N
VT01   rewrite      {書き換え}-     VV   past=rewrote pastpart=rewritten
# "make it the default" (それをデフォルトにする), "consider it a bug" (それを
# バグと見なす): the verbs of making and holding with the object and what
# they make it or hold it to be (grammar: OCPAIR).
# "have a look into the document", "have a look to the locales": what one
# looks at is the object, as after "have a look at" (ロケールを見る).
VT01   have_a_look_into  {見}-      VV  third=has_a_look_into past=had_a_look_into ing=having_a_look_into idiom=5
VT01   have_a_look_to    {見}-      VV  third=has_a_look_to past=had_a_look_to ing=having_a_look_to idiom=5
# Quantities said as adverbs: "a little slower" (少し遅い), "a little help"
# (少しの助け), "cannot be linked any more" (もう), "has no use any longer"
# (もはや), "do it this way" (このように).
ADV    a_little     {少し}          ADV
ART    a_little     {少しの}        DET  f0=M30B0
ADV    a_little_bit {少し}          ADV  idiom=5
ADV    any_more     {もう}          ADV  idiom=5
ADV    any_longer   {もはや}        ADV  idiom=5
ADV    any_time_soon  {すぐには}    ADV  idiom=5
ADV    this_way     {このように}    ADV
# (end of this section)

# ---- Emphatic pronouns, adverbs of negation, phrases of starting ----
# "GDB itself", "the daemon itself": the thing itself, 自体 after it.
# "It is not needed anymore.": もう, which the negation after it completes.
ADV       anymore     {もう}  ADV
# "Should I not be warned?": 警告する.
VT01      warn        {警告}su-  Vsu
N         warning     {警告}  N  compound
# "They will increment the number.": 増やす; the noun stays 増分.
VT01      increment   {増や}s-  VCs
N         increment   {増分}    N
# "Starting with version 1.5, file is built ...", "Beginning with the 1.19
# release, ...": the point from which on the clause holds, から after it.
PREP      starting_with   {から}
PREP      starting_in     {から}
PREP      starting_from   {から}
PREP      beginning_with  {から}
PREP      beginning_in    {から}
# "a warning will be issued", "open an issue": a program issues what it
# gives out, 出す; the noun is a problem reported, 問題.
VT01      issue       {出}s-    VCs
N         issue       {問題}    N
# "in unified diff form": the unified format of diff, 統一された; the verb
# keeps its past.
ADJ       unified     {統一された}  N
VT01      unify       {統一}su-     Vsu
# "For the time being, adduser is deprecated.": 当面.
ADV       for_the_time_being  {当面}          ADV  sentence idiom=5
ADV       needless_to_say     {言うまでもなく}  ADV  sentence idiom=5
# (end of this section)

# ---- Verbs that take a complement; phrasal verbs ----
# Verbs that take an adjective (takes=complement): "make it easier" それを易しく
# する, "keep it simple", "find it useful" それを有用だと思う, "render it
# insensitive"; "looks nice" 良く見える, "seems immature" 未熟に見える.
VI01   seem     {見え}-     VV    takes=complement,to p=-5
# Verbs of seeming also take an infinitive, what the subject seems to do or be
# (動作するようだ); "appear" alone is to come into view (現れる).
VI01   appear   {現れ}-     VV    takes=to
# A widget that does not take input is 無効 (greyed out); 未熟 of software.
ADJ    insensitive  {無効}-  NAna
ADJ    immature     {未熟}-  NAna
ADV    vaguely      {漠然と}  ADV
N      migration    {移行}    N    mass  plural=migrations
# Phrasal verbs of README prose, each kept alone over its words.
VI01   end_up       {行き着}k-        VCk   third=ends_up past=ended_up ing=ending_up idiom=5
VI01   stand_out    {目立}t-          VCt   third=stands_out past=stood_out pastpart=stood_out ing=standing_out idiom=5
# A question, a problem or an errand comes up as it arises (生じる:
# "something urgent has come up" 急用が生じた); a machine, a system or a
# window comes up as it starts (立ち上がる).
VI01   come_up      {生じ}-           VV    third=comes_up past=came_up pastpart=come_up ing=coming_up subj=mental_object,concern,event
VI01   come_up      {立ち上が}r-      VCr   third=comes_up past=came_up pastpart=come_up ing=coming_up
VI01   show_up      {現れ}-           VV    third=shows_up past=showed_up pastpart=shown_up ing=showing_up idiom=5
VI01   slow_down    {遅くな}r-        VCr   third=slows_down past=slowed_down ing=slowing_down idiom=5
VI01   move_around  {動き回}r-        VCr   third=moves_around past=moved_around ing=moving_around idiom=5
VI01   bomb_out     {異常終了}su-     Vsu   third=bombs_out past=bombed_out ing=bombing_out idiom=5
VT01   look_up      {調べ}-           VV    third=looks_up past=looked_up ing=looking_up idiom=5 separable
VT01   figure_out   {理解}su-         Vsu   third=figures_out past=figured_out ing=figuring_out idiom=5 separable
VT01   back_up      {バックアップ}su- Vsu   third=backs_up past=backed_up ing=backing_up idiom=5 separable
VT01   come_up_with {出}s-            VCs   third=comes_up_with past=came_up_with pastpart=come_up_with ing=coming_up_with idiom=5
# "compresses better", "stand out better": the comparative of "well".
ADV    better       {より良く}  ADV
# "Which do you like best?", "like the season the best": the superlative
# of "well", 一番.
ADV    best         {一番}      ADV
ADV    the_best     {一番}      ADV
VT01   compress     {圧縮}su-   Vsu
VI01   compress     {圧縮}su-   Vsu
# Nouns of README prose that EDICT reads only as other parts of speech.
N      simplicity   {簡潔さ}    N    mass
N      prefix       {接頭辞}    N
VT01   prefix       {前に付け}-  VV
N      testing      {テスト}    N    mass  compound
N      streaming    {ストリーミング}  N  mass  compound
# (end of this section)

# ---- Words of business mail ----
# EDICT's first sense of these is seldom the one a business letter means
# (参列 attend, 給付 payment, 順 order, 進呈 presentation, 店員 employee,
# 取り込む introduce, 差し出す submit): the sense a letter means.  "order" is an order of
# goods (注文) where buying, sending or a customer is near it, a sequence
# (順序) elsewhere (tools/grammar/word_senses.gram).
VT01  confirm       {確認}su-      Vsu
VT01  appreciate    {感謝}su-      Vsu   transplant=NP:+ni
VT01  arrange       {手配}su-      Vsu
VT01  attend        {出席}su-      Vsu   transplant=NP:+ni
VI01  attend        {出席}su-      Vsu
VT01  introduce     {紹介}su-      Vsu
VT01  forward       {転送}su-      Vsu
VT01  transfer      {振り込}m-     VCm   past=transferred ing=transferring
VT01  transfer      {転送}su-      Vsu   past=transferred ing=transferring p=-20  domain=technical:1
N     transfer      {転送}         N
N     bank_transfer {銀行振込}     N
# The slip of a bank transfer, the proof of payment one sends (振込明細).
N     bank_slip     {振込明細}     N     sem=document
N     payment_slip  {振込明細}     N     sem=document
N     payment       {支払い}       N
N     attendance    {出席}         N     mass
N     meeting       {会議}         N     sem=event  compound
N     conference    {会議}         N     sem=event
N     delivery      {配達}         N
N     product       {製品}         N     sem=product
N     invoice       {請求書}       N     sem=document
N     quotation     {見積もり}     N     sem=document
N     presentation  {発表}         N     sem=event
N     employee      {従業員}       N     sem=human
N     staff         {スタッフ}     N     mass  sem=human
N     order         {順序}         N
N     order         {注文}         N     p=-20
VT01  order         {注文}su-      Vsu
# A form one fills in, signs and returns is a sheet (用紙); on a web page
# it is a フォーム, and elsewhere a shape (形)
# (tools/grammar/word_senses.gram).
N     form          {形}           N
N     form          {用紙}         N     p=-20  sem=document
N     form          {フォーム}     N     p=-20  domain=technical:1
VT01  form          {形成}su-      Vsu
VT01  submit        {提出}su-      Vsu   past=submitted ing=submitting
# "in advance" is beforehand (前もって).
ADV   in_advance    {前もって}     ADV   idiom=5
# More words of mail whose EDICT reading is another field's (手形 draft,
# 滑り台 slide, 分かつ share, 維持 maintenance, 保留 reservation, 許す
# approve, 満ちる expire, 教習 training): the reading a letter means.
VT01  approve       {承認}su-      Vsu
N     approval      {承認}         N     mass
# One attaches a file to a mail (添付する), a label to a thing (付ける),
# and a debugger or a tracer to a running process, a thing to a window
# (アタッチする; tools/grammar/word_senses.gram).
VT01  attach        {添付}su-      Vsu
VT01  attach        {付け}-        VV    p=-20
VT01  attach        {アタッチ}su-  Vsu   p=-20  domain=technical:1
VI01  attach        {アタッチ}su-  Vsu   domain=technical:1
# "the attached file", "The file is attached.": a state, as "closed" is.
ADJ   attached      {添付されてい}-  VV  p=20
# "Attached is the invoice", "Attached are the photos": what is attached is
# there in the mail (請求書が添付してある), as "below is" says where it is.
TEXTPLACE  attached   {添付して}    OTHER
VT01  share         {共有}su-      Vsu   pp=with:human,organization
N     share         {シェア}       N
N     slide         {スライド}     N     sem=document
VI01  slide         {滑}r-         VCr   past=slid ing=sliding
N     draft         {草案}         N     sem=document
VT01  draft         {起草}su-      Vsu
N     comment       {コメント}     N     sem=communication
VI01  comment       {コメント}su-  Vsu
N     maintenance   {メンテナンス} N     mass
N     marketing     {マーケティング}  N  mass
N     reservation   {予約}         N    sem=deed
N     training      {研修}         N     mass  compound
N     due_date      {期日}         N     sem=time
VI01  expire        {期限が切れ}-  VV
VT01  suit          {合}w-         VCw   transplant=NP:+ni
N     suit          {スーツ}       N     sem=clothing
# One joins a call or a team (参加する, に); tables and strings are joined
# in software (結合する).
VT01  join          {参加}su-      Vsu   transplant=NP:+ni
VT01  join          {結合}su-      Vsu   p=-20  domain=technical:1
VI01  join          {参加}su-      Vsu
# A company's branch (支店) beside a tree's (枝) and a repository's
# (ブランチ; tools/grammar/word_senses.gram).
N     branch        {枝}           N
N     branch        {支店}         N     p=-20  sem=organization
N     branch        {ブランチ}     N     p=-20  domain=technical:1
VI01  branch        {分岐}su-      Vsu
# The record of a meeting (議事録); "ten minutes" stays a span of time.
N     the_minutes      {議事録}    N     sem=document  idiom=5
N     meeting_minutes  {議事録}    N     sem=document
N     short_notice     {急な連絡}  N
ADV   at_short_notice  {急に}      ADV   idiom=5
ADV   on_short_notice  {急に}      ADV   idiom=5
ADV   on_such_short_notice  {こんなに急に}  ADV   idiom=5
ADV   at_such_short_notice  {こんなに急に}  ADV   idiom=5
N     something_urgent      {急用}        N     idiom=5  sem=event
ADV   for_your_reference    {ご参考までに}  ADV  idiom=5
ADV   for_reference         {参考までに}    ADV  idiom=5
ADV   for_your_information  {ご参考までに}  ADV  idiom=5
ADV   for_your_review       {ご確認のため}  ADV  idiom=5
# "This item is out of stock.": 在庫切れだ; "I will be out of the office"
# is away, a state (不在にしている).
ADJ   out_of_stock       {在庫切れ}-  NAno  idiom=5
# States said with a preposition: on sick leave 病気休暇中, out of order
# 故障中, out of date 古くなっている, up to date 最新, on sale 発売中, up to
# you あなた次第, on my way 向かっている.
ADJ   on_sick_leave      {病気休暇中}-  NAno  idiom=5
N     sick_leave         {病気休暇}     N     mass
ADJ   out_of_order       {故障中}-      NAno  idiom=5
ADJ   out_of_date        {古くなってい}-  VV  idiom=5
ADJ   up_to_date         {最新}-        NAno  idiom=5
ADJ   on_sale            {発売中}-      NAno  idiom=5
ADJ   up_to_you          {あなた次第}-  NAno  idiom=5
ADJ   up_to_me           {私次第}-      NAno  idiom=5
ADJ   on_my_way          {向かってい}-  VV    idiom=5
ADJ   on_our_way         {向かってい}-  VV    idiom=5
ADJ   on_his_way         {向かってい}-  VV    idiom=5
ADJ   on_her_way         {向かってい}-  VV    idiom=5
ADJ   on_their_way       {向かってい}-  VV    idiom=5
# "The meeting will take place in room 3.": 行われる.
VI01  be_out_of_the_office  {不在にしてい}-  VV  third=is_out_of_the_office past=was_out_of_the_office pastpart=been_out_of_the_office ing=being_out_of_the_office idiom=5
VI01  be_out_of_office      {不在にしてい}-  VV  third=is_out_of_office past=was_out_of_office pastpart=been_out_of_office ing=being_out_of_office idiom=5
VI01  take_place    {行われ}-      VV    third=takes_place past=took_place pastpart=taken_place ing=taking_place idiom=5
VI01  reply_to_all  {全員に返信}su-  Vsu  third=replies_to_all past=replied_to_all pastpart=replied_to_all ing=replying_to_all idiom=5
# "Please find attached the invoice": the sender attaches it, the reader
# checks it (添付の請求書を確認してください); so too what is enclosed (同封の).
VT01  find_attached  {確認}su-     Vsu   third=finds_attached past=found_attached pastpart=found_attached ing=finding_attached idiom=5 transplant=NP:-<添付の>
VT01  find_enclosed  {確認}su-     Vsu   third=finds_enclosed past=found_enclosed pastpart=found_enclosed ing=finding_enclosed idiom=5 transplant=NP:-<同封の>
# Openers of mail that frame the news after them: "I am afraid (that)",
# "we regret to inform (tell) you that" and "we regret to say that" are
# 残念ながら, "we are pleased to inform you that" 嬉しいことに, "as we
# discussed" 話し合ったとおり.  "I am afraid" alone is no idiom, so that "I
# am afraid of dogs" keeps 怖い.
ADV   i_am_afraid                        {残念ながら、}    ADV  sentence
ADV   i_am_afraid_that                   {残念ながら、}    ADV  idiom=5  sentence
ADV   i'm_afraid                         {残念ながら、}    ADV  sentence
ADV   i'm_afraid_that                    {残念ながら、}    ADV  idiom=5  sentence
ADV   we_regret_to_inform_you_that       {残念ながら、}    ADV  idiom=5  sentence
ADV   i_regret_to_inform_you_that        {残念ながら、}    ADV  idiom=5  sentence
ADV   we_are_sorry_to_inform_you_that    {残念ながら、}    ADV  idiom=5  sentence
ADV   we_regret_to_say_that              {残念ながら、}    ADV  idiom=5  sentence
ADV   i_regret_to_say_that               {残念ながら、}    ADV  idiom=5  sentence
ADV   we_regret_to_tell_you_that         {残念ながら、}    ADV  idiom=5  sentence
ADV   i_regret_to_tell_you_that          {残念ながら、}    ADV  idiom=5  sentence
ADV   we_regret_to_announce_that         {残念ながら、}    ADV  idiom=5  sentence
ADV   we_are_pleased_to_inform_you_that  {嬉しいことに、}  ADV  idiom=5  sentence
ADV   i_am_pleased_to_inform_you_that    {嬉しいことに、}  ADV  idiom=5  sentence
ADV   we_are_happy_to_inform_you_that    {嬉しいことに、}  ADV  idiom=5  sentence
ADV   i_am_pleased_to_let_you_know_that  {嬉しいことに、}  ADV  idiom=5  sentence
ADV   we_are_pleased_to_let_you_know_that  {嬉しいことに、}  ADV  idiom=5  sentence
ADV   we're_pleased_to_inform_you_that   {嬉しいことに、}  ADV  idiom=5  sentence
ADV   as_we_discussed              {話し合ったとおり}  ADV  idiom=5  sentence
ADV   as_agreed                    {合意したとおり}    ADV  idiom=5  sentence
# A storey of a building (階) beside the floor one stands on (床); after an
# ordinal it is the storey's number (五階, analysis rules).
N     floor          {床}           N
N     floor          {階}           N    p=-20
# One talks a matter over (話し合う; "as discussed" 話し合われたように).
VT01  discuss        {話し合}w-     VCw
# "Please be aware that ...": what the reader is to heed (ことに注意して
# ください), as after "note", and what one is aware of is known (問題を認識して
# いる); "she is in charge of sales": 販売を担当している;
# "take the time to meet": 会うために時間を割く.
VT01  be_aware       {注意}su-      Vsu  third=is_aware past=was_aware pastpart=been_aware ing=being_aware idiom=5 takes=that transplant=NP:+ni
VT01  be_aware_of    {認識してい}-   VV   third=is_aware_of past=was_aware_of pastpart=been_aware_of ing=being_aware_of idiom=5
VT01  be_in_charge_of  {担当してい}-  VV  third=is_in_charge_of past=was_in_charge_of pastpart=been_in_charge_of ing=being_in_charge_of idiom=5
# Being in a hurry 急いでいる, back 戻る, away 不在にしている, fed up with
# にうんざりしている, short of staff が不足している (every form of "be"
# reads so: "I am", "we're", "they were").
VI01  be_in_a_hurry    {急いでい}-    VV  third=is_in_a_hurry past=was_in_a_hurry pastpart=been_in_a_hurry ing=being_in_a_hurry idiom=5
VI01  be_back          {戻}r-        VCr third=is_back past=was_back pastpart=been_back ing=being_back idiom=5
VI01  be_away          {不在にしてい}-  VV  third=is_away past=was_away pastpart=been_away ing=being_away idiom=5
VT01  be_fed_up_with   {うんざりしてい}-  VV  third=is_fed_up_with past=was_fed_up_with pastpart=been_fed_up_with ing=being_fed_up_with idiom=5 transplant=NP:+ni
VT01  be_short_of      {不足してい}-     VV  third=is_short_of past=was_short_of pastpart=been_short_of ing=being_short_of idiom=5 transplant=NP:+ga
N     person_in_charge  {担当者}     N   sem=human
VI01  take_the_time  {時間を割}k-   VCk  third=takes_the_time past=took_the_time pastpart=taken_the_time ing=taking_the_time idiom=5
# "Sorry for the short notice.": an apology and what it is for, で before
# it (急な連絡ですみません); "I am sorry": 申し訳ない.
HELLO sorry          {すみません}   OTHER
ADJ   sorry          {申し訳な}-    ADJ
# One thanks a person for a thing: 皆に感謝する, and what one thanks for
# takes に too (analysis rules).
VT01  thank          {感謝}su-      Vsu   transplant=NP:+ni
# "We apologize for the delay.": what one apologises for is the object
# (遅れをお詫びする); "at your earliest convenience" ご都合のよいときに; "hear from you" is having word
# from you (あなたから連絡をもらう).
VT01  apologize_for  {お詫び}su-    Vsu  third=apologizes_for past=apologized_for pastpart=apologized_for ing=apologizing_for idiom=5
VT01  apologise_for  {お詫び}su-    Vsu  third=apologises_for past=apologised_for pastpart=apologised_for ing=apologising_for idiom=5
N     inconvenience  {ご不便}       N    mass
N     patience       {辛抱}         N    mass
ADV   at_your_earliest_convenience  {ご都合のよいときに}  ADV  idiom=5
VT01  hear_from      {連絡をもら}w-  VCw  third=hears_from past=heard_from pastpart=heard_from ing=hearing_from idiom=5 transplant=NP:+kara
# Words of prices, terms and times in mail that EDICT reads otherwise
# (一年生 annual, リミテッド limited, 同梱すること shipping): an annual fee
# 年間の料金, limited access 限定的なアクセス, two business days 二営業日,
# restarting a device 再起動する, informing someone 知らせる.
ADJ   annual         {年間}-        NAno
ADJ   limited        {限定的}-      NAna
N     business_day   {営業日}       N    sem=time,unit
N     working_day    {営業日}       N    sem=time,unit
N     shipping       {配送}         N    mass  compound
VT01  restart        {再起動}su-    Vsu
VT01  inform         {知らせ}-      VV   transplant=NP:+ni
# Doings and words of mail EDICT gives an older or rarer word first (先送り
# postpone, 取り消す cancel, 僚友 colleague): 延期する, キャンセルする, 同僚;
# "by Friday at the latest" 遅くとも, "ASAP" できるだけ早く, "FYI" ご参考までに.
VT01  postpone       {延期}su-      Vsu
VT01  cancel         {キャンセル}su-  Vsu  past=cancelled ing=cancelling
N     colleague      {同僚}         N    sem=human,acquaintance
ADV   at_the_latest  {遅くとも}     ADV  idiom=5
ADV   asap           {できるだけ早く}  ADV
ADV   fyi            {ご参考までに}  ADV
# "The payment is due on Friday.": what falls due then (期限だ).
ADJ   due            {期限}-        NAno
# Doings of mail EDICT reads in another sense (本 book, 不可 wrong, 欠如
# absence, 出発する on leave, イド ID): one books a room (予約する), sends the
# wrong item (間違っている) and then the correct one (正しい), is on a
# business trip (出張中) or on leave (休暇中), is away (不在中に), reaches
# out (連絡する), replaces a thing at no extra charge (追加料金なしで),
# brings an ID card (ＩＤカード; "ID" alone is a word of software texts).  "Please find below X" is the reader's
# checking what follows (以下のXを確認してください), as "find attached" is.
ADJ   wrong          {間違ってい}-  VV
ADJ   correct        {正し}-        ADJ
ADJ   on_a_business_trip  {出張中}-  NAno  idiom=5
N     business_trip  {出張}         N    sem=event
ADJ   on_leave       {休暇中}-      NAno  idiom=5
ADJ   on_holiday     {休暇中}-      NAno  idiom=5
ADJ   on_vacation    {休暇中}-      NAno  idiom=5
ADV   in_my_absence       {不在中に}      ADV  idiom=5
ADV   during_my_absence   {不在中に}      ADV  idiom=5
ADV   in_our_absence      {不在中に}      ADV  idiom=5
VT01  reach_out_to   {連絡}su-      Vsu  third=reaches_out_to past=reached_out_to pastpart=reached_out_to ing=reaching_out_to idiom=5 transplant=NP:+ni
VI01  reach_out      {連絡}su-      Vsu  third=reaches_out past=reached_out pastpart=reached_out ing=reaching_out idiom=5
ADV   at_no_extra_charge       {追加料金なしで}  ADV  idiom=5
ADV   at_no_additional_charge  {追加料金なしで}  ADV  idiom=5
ADV   at_no_additional_cost    {追加料金なしで}  ADV  idiom=5
ADV   at_no_cost               {無料で}          ADV  idiom=5
N     detail         {詳細}         N
N     cooperation    {協力}         N    mass
N     ID_card        {ＩＤカード}   N    idiom=5
VT01  find_below     {確認}su-      Vsu   third=finds_below past=found_below pastpart=found_below ing=finding_below idiom=5 transplant=NP:-<以下の>
# "Please make sure to bring it": the doing is a must (必ず持って来て
# ください); "please do not hesitate to contact me" asks as "feel free
# to" does (お気軽に).
ADV   make_sure_to          {必ず}      idiom=5
ADV   do_not_hesitate_to    {お気軽に}  idiom=5
# "I am following up on my email": writing again about it (メールの件で
# 連絡している).  One writes a letter (書く), but one "writing to ask",
# "writing on behalf of" someone or "writing regarding" a matter is getting
# in touch (連絡する; tools/grammar/word_senses.gram).
VT01  follow_up_on   {連絡}su-      Vsu  third=follows_up_on past=followed_up_on pastpart=followed_up_on ing=following_up_on idiom=5 transplant=NP:+<の件で>
# "Please accept my sincere thanks for your help": thanks said as a letter
# says them (助けに心より感謝申し上げます; plain 心から感謝する), and the
# apology of "please accept our apologies" (お詫び申し上げます); "thank you
# for your patience" thanks the reader for waiting (お待ちいただき).
HELLO please_accept_my_sincere_thanks   {心から感謝する}  OTHER  idiom=5
HELLO please_accept_our_sincere_thanks  {心から感謝する}  OTHER  idiom=5
HELLO please_accept_my_thanks           {心から感謝する}  OTHER  idiom=5
HELLO please_accept_our_thanks          {心から感謝する}  OTHER  idiom=5
HELLO please_accept_my_apologies        {お詫びする}      OTHER  idiom=5
HELLO please_accept_our_apologies       {お詫びする}      OTHER  idiom=5
HELLO please_accept_our_sincere_apologies  {心からお詫びする}  OTHER  idiom=5
HELLO thank_you_for_your_patience       {お待ちいただきありがとう}  OTHER  idiom=5
# "I will be happy to help", "we will be glad to send it": gladly (喜んで),
# said before the doing; "I am glad to see you" is a feeling and its cause
# (会えて嬉しい), so only "be" after a modal has this reading.
ADV   be_happy_to     {喜んで}  idiom=5
ADV   be_glad_to      {喜んで}  idiom=5
# Greetings and closing lines of a letter: "Dear all," 皆様, "Thanks in
# advance" よろしくお願いします, "Sincerely," 敬具 (the adverb stays 心から).
HELLO hi                    {こんにちは}           OTHER
HELLO dear_all              {皆様}                 OTHER  idiom=5
HELLO dear_sir_or_madam     {ご担当者様}           OTHER  idiom=5
HELLO thanks_in_advance     {よろしくお願いします}  OTHER  idiom=5
HELLO thank_you_in_advance  {よろしくお願いします}  OTHER  idiom=5
HELLO i_hope_this_email_finds_you_well    {お元気でお過ごしのことと思います}  OTHER  idiom=5
HELLO i_hope_this_message_finds_you_well  {お元気でお過ごしのことと思います}  OTHER  idiom=5
HELLO i_hope_you_are_doing_well          {お元気でお過ごしのことと思います}  OTHER  idiom=5
HELLO i_hope_you_are_well                {お元気でお過ごしのことと思います}  OTHER  idiom=5
HELLO i_hope_all_is_well                 {お元気でお過ごしのことと思います}  OTHER  idiom=5
HELLO looking_forward_to_hearing_from_you  {ご連絡をお待ちしています}  OTHER  idiom=5
HELLO sincerely             {敬具}                 OTHER
ADV   sincerely             {心から}               ADV
HELLO yours_sincerely       {敬具}                 OTHER  idiom=5
HELLO best_regards          {よろしくお願いします}  OTHER  idiom=5
HELLO kind_regards          {よろしくお願いします}  OTHER  idiom=5
HELLO regards               {よろしくお願いします}  OTHER
HELLO have_a_nice_weekend   {良い週末を}           OTHER  idiom=5
HELLO have_a_good_weekend   {良い週末を}           OTHER  idiom=5
HELLO have_a_nice_day       {良い一日を}           OTHER  idiom=5
# "We would appreciate it if you could reply soon": a request (すぐに答えて
# いただけると幸いです; analysis rules), read as "please" is.
PLEASE  we_would_appreciate_it_if_you_could  {}  OTHER  idiom=5
PLEASE  i_would_appreciate_it_if_you_could   {}  OTHER  idiom=5
PLEASE  we_would_appreciate_it_if_you_would  {}  OTHER  idiom=5
PLEASE  i_would_appreciate_it_if_you_would   {}  OTHER  idiom=5
PLEASE  we_would_be_grateful_if_you_could    {}  OTHER  idiom=5
PLEASE  i_would_be_grateful_if_you_could     {}  OTHER  idiom=5
# One reaches a place (駅に着く); a parcel or a letter reaches a person
# (あなたに届く; tools/grammar/word_senses.gram).
VT01  reach           {着}k-        VCk  transplant=NP:+ni
VT01  reach           {届}k-        VCk  p=-20  transplant=NP:+ni
# Apologies a letter opens with, and what they are for (遅い返信で申し訳
# ありません; plain 申し訳ない, analysis rules); a reminder of a thing is
# said as a notice (明日の会議について念のためお知らせします), one of a fact
# as a sentence adverb (念のため、会議は十時に始まります).
HELLO my_apologies    {申し訳ない}  OTHER  idiom=5
HELLO our_apologies   {申し訳ない}  OTHER  idiom=5
HELLO just_a_quick_reminder  {念のためお知らせする}  OTHER  idiom=5
HELLO just_a_reminder        {念のためお知らせする}  OTHER  idiom=5
HELLO a_quick_reminder       {念のためお知らせする}  OTHER  idiom=5
ADV   just_a_quick_reminder_that  {念のため、}  ADV  idiom=5  sentence
ADV   just_a_reminder_that        {念のため、}  ADV  idiom=5  sentence
ADV   a_quick_reminder_that       {念のため、}  ADV  idiom=5  sentence
ADV   sooner          {もっと早く}  ADV
ADV   at_your_convenience  {ご都合のよいときに}  ADV  idiom=5
ADV   don't_hesitate_to    {お気軽に}  idiom=5
# What else there is: "anything else" 他に何か, "something else" 他の何か;
# "anything" is something asked about (何か), denied 何も (analysis rules).
PRN   anything        {何か}        N    f0=S31B0
PRN   anything_else   {他に何か}    N    f0=S31B0  idiom=5
PRN   something_else  {他の何か}    N    f0=S31B0  idiom=5
PRN   anyone_else     {他に誰か}    N    f0=S31B0  sem=human  idiom=5
# One asks a person a thing (尋ねる) but asks for help or advice (求める,
# analysis rules).
N     advice          {アドバイス}  N    mass
# A reply to a letter is 返信 (EDICT's 応答 is a system's answer); one
# replies by answering (答える).
VI01  reply           {答え}-       VV
N     reply           {返信}        N
# Nouns of business mail EDICT reads in another field (目減り outage, 面子
# participant, 科 department, 支局 branch office, 繰る consulting, 切り
# delivery date): a service's outage 障害, a department 部署 and its usual
# names (営業部, 経理部), a quote 見積もり, a receipt kept 領収書 and one
# acknowledged 受領 (tools/grammar/word_senses.gram); the firm one buys
# from is a 仕入先, paid as a person is (仕入先に払う).
N     outage          {障害}        N
N     participant     {参加者}      N    sem=human
N     supplier        {仕入先}      N    sem=organization
N     department      {部署}        N    sem=organization
N     sales_department       {営業部}    N  sem=organization
N     accounting_department  {経理部}    N  sem=organization
N     marketing_department   {マーケティング部}  N  sem=organization
N     legal_department       {法務部}    N  sem=organization
N     IT_department          {ＩＴ部門}  N  sem=organization
N     HR_department          {人事部}    N  sem=organization
N     human_resources_department  {人事部}  N  sem=organization
N     accounts_department    {経理部}    N  sem=organization
N     branch_office   {支店}        N    sem=organization
N     consulting      {コンサルティング}  N  mass
N     quote           {見積もり}    N    sem=document
# "quotes around strings", "double quotes": the marks (引用符).
N     quote           {引用符}      N    p=-20  domain=technical:1
VT01  quote           {引用}su-     Vsu
# A seller quotes a price or a sum (価格を見積もる), and quotes a buyer a
# price (私達に価格を見積もる).
VT01  quote           {見積も}r-    VCr   obj=money p=-5
VT02  quote           {見積も}r-    VCr
N     delivery_date   {納期}        N    sem=time
N     receipt         {領収書}      N    sem=document
N     receipt         {受領}        N    p=-20
VT01  acknowledge     {確認}su-     Vsu
# Words of everyday and business text whose first EDICT translation is a
# rarer or an older sense (工房, 相棒, 員, 株, 山野, 斤量, 遠征, 高, あたら,
# 頼む, 打ち上げる, 張り出す): the everyday word first, a domain's after it.
N     workshop        {ワークショップ}  N
N     workshop        {作業場}      N    p=-20  sem=building
N     partner         {パートナー}  N    sem=human
N     partner         {取引先}      N    p=-20  sem=organization
N     member          {メンバー}    N    sem=human
N     member          {会員}        N    p=-20  sem=human
N     stock           {在庫}        N    mass  plural=stocks
N     stock           {株}          N    p=-20  domain=finance:1
N     countryside     {田舎}        N    mass  sem=place
N     weight          {重さ}        N
N     weight          {体重}        N    p=-20
N     weight          {重み}        N    p=-20  domain=mathematics:1
N     campaign        {キャンペーン}  N  sem=event
N     quantity        {量}          N    sem=quantity
N     quantity        {数量}        N    p=-20
N     record          {記録}        N    sem=document
N     record          {レコード}    N    p=-20  domain=technical:1
VT01  record          {記録}su-     Vsu
N     later_date      {後日}        N    sem=time
ADV   regrettably     {残念ながら}  ADV  sentence
VT01  reserve         {予約}su-     Vsu
N     reserve         {予備}        N
# A campaign or a service is launched (開始する), a product put on sale
# (発売する), a program started (起動する): tools/grammar/word_senses.gram.
VT01  launch          {開始}su-     Vsu
VT01  launch          {発売}su-     Vsu  p=-10
VT01  launch          {起動}su-     Vsu  p=-10  domain=technical:1
N     launch          {開始}        N
N     launch          {発売}        N    p=-20
# A letter is posted by mail (郵送する), a message to a forum or a list
# (投稿する): tools/grammar/word_senses.gram.
VT01  post            {郵送}su-     Vsu
VT01  post            {投稿}su-     Vsu  p=-10  domain=technical:1
N     post            {投稿}        N
N     post            {郵便}        N    mass  p=-20
ADV   by_post         {郵便で}      ADV  idiom=5
# "paid in full", "refunded in full": the whole amount (全額).
ADV   in_full         {全額}        ADV  idiom=5
# "for the whole day", "the whole day": 丸一日.
N     whole_day       {丸一日}      N    sem=time  idiom=5
N     item            {商品}        N
N     item            {項目}        N    p=-20  domain=technical:1
N     packaging       {梱包}        N    mass  compound
N     packaging       {パッケージング}  N  mass  compound  p=-20  domain=technical:1
N     price_list      {価格表}      N    sem=document
ADJ   updated         {最新}-       NAno
# A figure in a report or a letter is a number (数字), in a manual a
# drawing (図).
N     figure          {数字}        N
N     figure          {図}          N    p=-20  domain=technical:1
N     sales_figures   {売上高}      N    idiom=5
# Doings of mail said as phrasal verbs: a date pushed back (延期する), a
# plan signed off on (承認する), a matter followed up with someone (連絡
# する), touching base (連絡を取り合う).
VT01  push_back       {延期}su-     Vsu  third=pushes_back past=pushed_back pastpart=pushed_back ing=pushing_back idiom=5
VT01  sign_off_on     {承認}su-     Vsu  third=signs_off_on past=signed_off_on pastpart=signed_off_on ing=signing_off_on idiom=5
VI01  sign_off        {承認}su-     Vsu  third=signs_off past=signed_off pastpart=signed_off ing=signing_off idiom=5
VT01  follow_up_with  {連絡}su-     Vsu  third=follows_up_with past=followed_up_with pastpart=followed_up_with ing=following_up_with idiom=5 transplant=NP:+ni
VI01  follow_up       {フォローアップ}su-  Vsu  third=follows_up past=followed_up pastpart=followed_up ing=following_up idiom=5
VI01  touch_base      {連絡を取り合}w-  VCw  third=touches_base past=touched_base pastpart=touched_base ing=touching_base idiom=5
VT01  touch_base_with {連絡を取}r-  VCr  third=touches_base_with past=touched_base_with pastpart=touched_base_with ing=touching_base_with idiom=5 transplant=NP:+to
# Set phrases of mail a Japanese letter says in words of its own: "at all
# times" 常に (no 全く of "at all"), "in the meantime" その間に, "on arrival"
# 到着時に, "if convenient" ご都合がよければ, "unless we hear otherwise" what
# holds when no word comes (特にご連絡がなければ); a payment that falls due
# comes to its term (期限が来る); a time that works for the reader suits
# them (ご都合に合う), one that works best suits them most (一番ご都合に
# 合う); one answers the door by going to it (玄関に出る),
# signs for a parcel to receive it (小包の受け取りのサインをする) and has a
# conflict when another engagement is at that time (別の予定がある).
ADV   at_all_times              {常に}              ADV  idiom=5
ADV   in_the_meantime           {その間に}          ADV  idiom=5  sentence
ADV   on_arrival                {到着時に}          ADV  idiom=5
ADV   upon_arrival              {到着時に}          ADV  idiom=5
ADV   if_convenient             {ご都合がよければ}  ADV  idiom=5  sentence
ADV   unless_we_hear_otherwise  {特にご連絡がなければ}  ADV  idiom=5  sentence
ADV   unless_i_hear_otherwise   {特にご連絡がなければ}  ADV  idiom=5  sentence
VI01  fall_due         {期限が来}-      Vku  third=falls_due past=fell_due pastpart=fallen_due ing=falling_due idiom=5
VI01  become_due       {期限が来}-      Vku  third=becomes_due past=became_due pastpart=become_due ing=becoming_due idiom=5
VI01  work_for_you     {ご都合に合}w-   VCw  third=works_for_you past=worked_for_you pastpart=worked_for_you ing=working_for_you idiom=5
VI01  work_best_for_you    {一番ご都合に合}w-  VCw  third=works_best_for_you past=worked_best_for_you pastpart=worked_best_for_you ing=working_best_for_you idiom=5
VI01  work_better_for_you  {よりご都合に合}w-  VCw  third=works_better_for_you past=worked_better_for_you pastpart=worked_better_for_you ing=working_better_for_you idiom=5
VI01  answer_the_door  {玄関に出}-      VV   third=answers_the_door past=answered_the_door pastpart=answered_the_door ing=answering_the_door idiom=5
VT01  sign_for         {受け取りのサインを}su-  Vsu  third=signs_for past=signed_for pastpart=signed_for ing=signing_for idiom=5 transplant=NP:+<の>
VI01  have_a_conflict  {別の予定があ}r-  VCr  third=has_a_conflict past=had_a_conflict pastpart=had_a_conflict ing=having_a_conflict idiom=5
VI01  have_a_scheduling_conflict  {別の予定があ}r-  VCr  third=has_a_scheduling_conflict past=had_a_scheduling_conflict pastpart=had_a_scheduling_conflict ing=having_a_scheduling_conflict idiom=5
N     scheduling_conflict  {予定の重なり}  N  idiom=5
# Places, events and papers of a firm EDICT reads in another field (倉
# warehouse, 板 board, メッセ trade fair, 演出 production, 分量 amount,
# 改修 repair): a warehouse 倉庫, the board's meeting 取締役会, a trade fair
# 見本市, a floor plan 間取り図, the loading area 荷積み場, the stocktake
# 棚卸し, a full refund 全額返金, a repair 修理.  What a firm makes is
# 生産 and a model it makes is in production (生産中).
N     warehouse       {倉庫}        N    sem=building
N     board_meeting   {取締役会}    N    sem=event
N     board_of_directors  {取締役会}  N  sem=organization
N     trade_fair      {見本市}      N    sem=event
N     trade_show      {見本市}      N    sem=event
N     floor_plan      {間取り図}    N    sem=document
N     loading_area    {荷積み場}    N    sem=place
N     loading_dock    {荷積み場}    N    sem=place
N     stocktake       {棚卸し}      N    sem=event
N     stocktaking     {棚卸し}      N    mass
N     full_refund     {全額返金}    N    idiom=5
N     repair          {修理}        N
VT01  repair          {修理}su-     Vsu
N     production      {生産}        N    mass
ADJ   in_production   {生産中}-     NAno  idiom=5
# The sum of money on a bill is 金額 (analysis: an amount of a price), any
# other amount 量; a time slot is a 枠, a slot of a board スロット; one's
# contact details are 連絡先 (tools/grammar/word_senses.gram).
N     amount          {量}          N
N     amount          {金額}        N    p=-20  sem=money
N     total_amount    {合計金額}    N    sem=money
N     slot            {枠}          N    sem=time
N     slot            {スロット}    N    p=-20  domain=technical:1
N     time_slot       {時間枠}      N    sem=time
N     contact_details {連絡先}      N    sem=information
# A thing missing is not there (欠けている), as a thing attached is; the
# verb's own -ing form ("users missing the deadline" 締切を逃す) is read
# beside it, so the verb is a line here too.
VT01  miss            {逃}s-        VCs
ADJ   missing         {欠けてい}-   VV
# One copies a colleague in on a letter (ＣＣに入れる), also with the
# colleague between the words ("copied my manager in").
VT01  copy_in         {ＣＣに入れ}-  VV  third=copies_in past=copied_in pastpart=copied_in ing=copying_in separable
# (end of this section)

# ---- Words with a reading of a subject domain ----
# The everyday reading first; the reading of software's texts carries the
# technical domain, which domain counting activates from the sentence's
# other words ("The library is loaded at startup." ライブラリ…読み込まれる).
N     stream     {小川}          N
N     stream     {ストリーム}    N    p=-20  domain=technical:1
VI01  stream     {流れ}-         VV
N     tool       {道具}          N    sem=tool
N     tool       {ツール}        N    p=-20  domain=technical:1
N     editor     {編集者}        N    sem=human
N     editor     {エディタ}      N    p=-20  domain=technical:1
VT01  load       {積}m-          VCm
VT01  load       {読み込}m-      VCm  p=-20  domain=technical:1
N     load       {荷}            N
N     load       {負荷}          N    p=-20  domain=technical:1
N     string     {ひも}          N
N     string     {文字列}        N    p=-20  domain=technical:1
VT01  save       {救}w-          VCw
# Money is saved by putting it by (貯める).
VT01  save       {貯め}-         VV   obj=money p=-10
VT01  save       {保存}su-       Vsu  p=-20  domain=technical:1
VT01  quit       {辞め}-         VV   past=quit ing=quitting takes=ing
VT01  quit       {終了}su-       Vsu  past=quit ing=quitting  p=-20  domain=technical:1
N     escape     {脱出}          N
N     escape     {エスケープ}    N    p=-20  domain=technical:1
VT01  escape     {エスケープ}su-  Vsu  p=-20  domain=technical:1
VI01  escape     {逃げ}-         VV
N     object     {物}            N
N     object     {オブジェクト}  N    p=-20  domain=technical:1
N     value      {価値}          N
N     value      {値}            N    p=-20  domain=technical:1
N     field      {畑}            N    sem=place
N     field      {フィールド}    N    p=-20  domain=technical:1
N     instance   {例}            N
N     instance   {インスタンス}  N    p=-20  domain=technical:1
N     property   {財産}          N    plural=properties
N     property   {プロパティ}    N    p=-20  plural=properties  domain=technical:1
# Words whose first reading names the technical domain ("file" a noun alone,
# so that "the account files" is no clause).
N     file       {ファイル}      N    domain=technical:2
N     version    {バージョン}    N    domain=technical:2
# A noun of an act whose verb's past participle is spelt as it is takes
# the noun after it into a compound (`participle`): "the input file"
# 入力ファイル, never 入力されたファイル; the same for output and split.
N     input      {入力}          N    participle  domain=technical:2
VT01  input      {入力}su-       Vsu  past=input pastpart=input ing=inputting  domain=technical:2
N     input/output  {入出力}     N    mass  participle  domain=technical:2
N     startup    {起動}          N    domain=technical:2
N     programming  {プログラミング}  N  mass  domain=technical:3
N     whitespace   {空白}            N  mass  domain=technical:3
N     disk         {ディスク}        N  sem=platform  domain=technical:2
N     terminal     {端末}            N  domain=technical:2
N     folder       {フォルダ}        N  domain=technical:2
N     web          {ウェブ}          N  sem=platform  domain=technical:2
N     font         {フォント}        N  domain=technical:2
N     filename     {ファイル名}      N  domain=technical:3
VT01  debug        {デバッグ}su-     Vsu  past=debugged ing=debugging  domain=technical:3
N     debug        {デバッグ}        N  mass  domain=technical:3
# "the debugging symbols", "detached debug symbols": the names a debugger
# reads (デバッグシンボル), not marks (記号).
N     debug_symbol      {デバッグシンボル}  N  domain=technical:3
N     debugging_symbol  {デバッグシンボル}  N  domain=technical:3
N     timeout      {タイムアウト}    N  domain=technical:3
N     framework    {枠組み}          N
N     framework    {フレームワーク}  N  p=-20  domain=technical:1
N     utility      {ユーティリティ}  N  plural=utilities  domain=technical:1
N     utility      {効用}            N  p=-20
N     flag         {旗}              N
N     flag         {フラグ}          N  p=-20  domain=technical:1
N     control      {管理}            N
N     control      {制御}            N  p=-20  domain=technical:1
VT01  control      {管理}su-         Vsu  past=controlled ing=controlling
VT01  control      {制御}su-         Vsu  past=controlled ing=controlling p=-20  domain=technical:1
N     capability   {能力}            N  plural=capabilities
N     capability   {機能}            N  p=-20  plural=capabilities  domain=technical:1
N     usage        {使い方}          N
N     usage        {使用量}          N  p=-20  domain=technical:1
N     cluster      {集団}            N
N     cluster      {クラスタ}        N  p=-20  domain=technical:1
N     partition    {仕切り}          N
N     partition    {パーティション}  N  p=-20  domain=technical:1
VT01  partition    {分割}su-         Vsu
N     architecture  {建築}           N
N     architecture  {アーキテクチャ} N  p=-20  domain=technical:1
N     reference    {参考}            N
N     reference    {参照}            N  p=-20  domain=technical:1
VT01  reference    {参照}su-         Vsu
N     argument     {議論}            N
N     argument     {引数}            N  p=-20  domain=technical:1
N     client       {顧客}            N  sem=human,acquaintance
N     client       {クライアント}    N  p=-20  domain=technical:1
N     device       {装置}            N
N     device       {デバイス}        N  p=-20  sem=platform  domain=technical:1
ADJ   unique       {独特}-           NAna
ADJ   unique       {一意}-           NAna  p=-20  domain=technical:1
ADJ   remote       {遠}-             ADJ
ADJ   remote       {リモート}-       NAno  p=-20  domain=technical:1
ADJ   native       {固有}-           NAno
ADJ   native       {ネイティブ}-     NAno  p=-20  domain=technical:1
VT01  remove       {取り除}k-        VCk
VT01  remove       {削除}su-         Vsu  p=-20  domain=technical:1
# The transitive reading ranks low, so that "is connected to the computer"
# stays the state (接続されている) over the passive with its "to" phrase.
VT01  connect      {接続}su-         Vsu  p=-600
VI01  connect      {接続}su-         Vsu
VT01  identify     {特定}su-         Vsu
VT01  identify     {識別}su-         Vsu  p=-20  domain=technical:1
# More words whose reading in software's texts is another than the everyday
# one (a stack of plates 山, a program's stack スタック; a handle to turn 取っ手,
# a window's handle ハンドル; a composer's piece 作曲 beside a text composed of
# chapters 構成).
N     stack        {山}              N
N     stack        {スタック}        N  p=-20  domain=technical:1
VT01  stack        {積み重ね}-       VV
N     handle       {取っ手}          N
N     handle       {ハンドル}        N  p=-20  domain=technical:1
VT01  handle       {扱}w-            VCw
VT01  handle       {処理}su-         Vsu  p=-20  domain=technical:1
N     revision     {改訂}            N
N     revision     {リビジョン}      N  p=-20  domain=technical:1
N     enhancement  {強化}            N
N     enhancement  {機能拡張}        N  p=-20  domain=technical:1
N     congestion   {混雑}            N  mass
N     congestion   {輻輳}            N  mass  p=-20  domain=technical:1
N     crate        {木箱}            N
N     crate        {クレート}        N  p=-20  domain=technical:1
N     player       {選手}            N  sem=human
N     media_player {メディアプレーヤー}  N  idiom=5  domain=technical:2
N     music_player {音楽プレーヤー}  N  idiom=5  domain=technical:2
N     audio_player {オーディオプレーヤー}  N  idiom=5  domain=technical:2
N     video_player {動画プレーヤー}  N  idiom=5  domain=technical:2
N     component    {部品}            N
N     component    {コンポーネント}  N  p=-20  domain=technical:1
N     storage      {保管}            N  mass
N     storage      {ストレージ}      N  mass  p=-20  domain=technical:1
N     resource     {資源}            N
N     resource     {リソース}        N  p=-20  domain=technical:1
N     helper       {手伝い}          N  sem=human
N     helper       {ヘルパー}        N  p=-20  domain=technical:1
N     performance  {公演}            N  sem=event
N     performance  {性能}            N  p=-20  domain=technical:1
# A character is mostly a letter in the texts one meets (特殊文字), seldom a
# person's nature.
N     character    {文字}            N
N     character    {性格}            N  p=-20
N     generation   {世代}            N
N     generation   {生成}            N  p=-20  domain=technical:1
N     response     {返事}            N
N     response     {応答}            N  p=-20  domain=technical:1
N     interpreter  {通訳}            N  sem=human
N     interpreter  {インタプリタ}    N  p=-20  domain=technical:1
N     policy       {方針}            N  plural=policies
N     policy       {ポリシー}        N  p=-20  plural=policies  domain=technical:1
N     layer        {層}              N
N     layer        {レイヤー}        N  p=-20  domain=technical:1
VT01  layer        {重ね}-           VV
N     context      {文脈}            N
N     context      {コンテキスト}    N  p=-20  domain=technical:1
N     request      {依頼}            N
N     request      {リクエスト}      N  p=-20  domain=technical:1
VT01  request      {依頼}su-         Vsu
N     proxy        {代理}            N  plural=proxies
N     proxy        {プロキシ}        N  p=-20  plural=proxies  domain=technical:1
N     sample       {見本}            N
N     sample       {サンプル}        N  p=-20  domain=technical:1
VT01  sample       {サンプリング}su- Vsu
N     site         {場所}            N  sem=place
N     site         {サイト}          N  p=-20  domain=technical:1
N     bundle       {束}              N
N     bundle       {バンドル}        N  p=-20  domain=technical:1
VT01  bundle       {同梱}su-         Vsu
N     address      {住所}            N
N     address      {アドレス}        N  p=-20  domain=technical:1
VT01  address      {対処}su-         Vsu  transplant=NP:+ni
N     domain       {領域}            N
N     domain       {ドメイン}        N  p=-20  domain=technical:1
N     entry        {項目}            N  plural=entries
N     entry        {エントリ}        N  p=-20  plural=entries  domain=technical:1
N     row          {列}              N
N     row          {行}              N  p=-20  domain=technical:1
VT01  row          {こ}g-            VCg
N     query        {問い合わせ}      N  plural=queries
N     query        {クエリ}          N  p=-20  plural=queries  domain=technical:1
VT01  query        {問い合わせ}-     VV
N     frame        {枠}              N
N     frame        {フレーム}        N  p=-20  domain=technical:1
N     assertion    {主張}            N
N     assertion    {アサーション}    N  p=-20  domain=technical:1
N     facility     {施設}            N  plural=facilities
N     facility     {機能}            N  p=-20  plural=facilities  domain=technical:1
N     scheme       {仕組み}          N
N     scheme       {スキーム}        N  p=-20  domain=technical:1
# The language, written with its capital ("an interpreter of Scheme").
N     Scheme       {Scheme}          N  proper  sem=mental_object  domain=technical:2
N     trace        {跡}              N
N     trace        {トレース}        N  p=-20  domain=technical:1
VT01  trace        {たど}r-          VCr
VT01  trace        {トレース}su-     Vsu  p=-20  domain=technical:1
N     import       {輸入}            N
N     import       {インポート}      N  p=-20  domain=technical:1
VT01  import       {輸入}su-         Vsu
VT01  import       {インポート}su-   Vsu  p=-20  domain=technical:1
VT01  search       {探}s-            VCs
VT01  search       {検索}su-         Vsu  p=-20  domain=technical:1
N     search       {検索}            N
VT01  wrap         {包}m-            VCm  past=wrapped ing=wrapping
VT01  wrap         {ラップ}su-       Vsu  past=wrapped ing=wrapping  p=-20  domain=technical:1
VT01  merge        {合併}su-         Vsu
VT01  merge        {マージ}su-       Vsu  p=-20  domain=technical:1
VI01  merge        {合流}su-         Vsu
N     merge        {マージ}          N  domain=technical:1
ADJ   active       {活発}-           NAna
ADJ   active       {アクティブ}-     NAna  p=-20  domain=technical:1
# One matches a colour (合う) and a pattern (一致する); a match is a game.
VT01  match        {合}w-            VCw  transplant=NP:+ni
VT01  match        {一致}su-         Vsu  p=-20  transplant=NP:+ni  domain=technical:1
VI01  match        {一致}su-         Vsu
N     match        {試合}            N  sem=event
N     match        {一致}            N  p=-20  domain=technical:1
# A song is composed by its writer (作曲), a message in an editor (作成), and
# what a thing is composed of makes it up (章から構成される).
VT01  compose      {作曲}su-         Vsu
VT01  compose      {作成}su-         Vsu  p=-20  domain=technical:1
VT01  be_composed_of  {構成され}-    VV  third=is_composed_of past=was_composed_of pastpart=been_composed_of ing=being_composed_of idiom=5 transplant=NP:+kara
N     keyboard     {キーボード}      N  domain=technical:2
N     keyboard     {鍵盤}            N  p=-20  domain=music:1
N     operation    {操作}            N
N     operation    {手術}            N  p=-20  domain=medicine:1
N     operation    {演算}            N  p=-20  domain=mathematics:1
N     element      {要素}            N
N     element      {元素}            N  p=-20  domain=chemistry:1
N     suite        {スイート}        N
N     suite        {組曲}            N  p=-20  domain=music:1
N     execution    {実行}            N
N     execution    {処刑}            N  p=-20  domain=law:1
N     hard_disk    {ハードディスク}  N  idiom=5  domain=technical:3
N     working_tree {作業ツリー}      N  idiom=5  domain=technical:3
N     source_tree  {ソースツリー}    N  idiom=5  domain=technical:3
N     directory_tree  {ディレクトリツリー}  N  idiom=5  domain=technical:3
N     stack_trace  {スタックトレース}  N  idiom=5  domain=technical:3
N     plain_text   {プレーンテキスト}  N  mass  idiom=5  domain=technical:3
N     remote_sensing  {リモートセンシング}  N  mass  idiom=5  domain=technical:2
# A hex is a curse only in tales: in any text one meets, a base-16 number.
N     hex          {十六進数}        N  mass  domain=technical:2
# Words of software's texts EDICT gives a rarer first sense (呪咀 for hex,
# 威勢 for power, 運行 for service, 鮮明 for distinct, 房 for cluster,
# 総理大臣 for premier, 遺伝性 for inheritable): the reading a learner's
# dictionary gives, which software's texts share.
N     API          {API}             N  domain=technical:3
N     data         {データ}          N  mass  domain=technical:1
N     kernel       {カーネル}        N  domain=technical:2
N     network      {ネットワーク}    N  sem=platform  domain=technical:2
N     descriptor   {記述子}          N  domain=technical:2
N     service      {サービス}        N
N     power        {力}              N
N     power        {累乗}            N  p=-20  domain=mathematics:1
N     block        {ブロック}        N
VT01  block        {ブロック}su-     Vsu
N     band         {バンド}          N
N     goal         {目標}            N
N     goal         {ゴール}          N  p=-20  domain=sports:1
N     fragment     {断片}            N
N     image        {画像}            N  domain=technical:1
N     image        {イメージ}        N  p=-20  domain=technical:1
N     size         {大きさ}          N
N     size         {サイズ}          N  p=-20  domain=technical:1
N     binding      {装丁}            N
N     binding      {バインディング}  N  p=-20  domain=technical:1
N     stage        {舞台}            N
N     stage        {段階}            N  p=-20  domain=technical:1
VT01  stage        {上演}su-         Vsu
VT01  stage        {ステージ}su-     Vsu  p=-20  domain=technical:1
N     addition     {追加}            N
N     alternative  {代替}            N
ADJ   alternative  {代替}-           NAno
N     exception    {例外}            N  sem=event
N     future       {将来}            N
ADJ   lightweight  {軽量}-           NAno
ADJ   valid        {有効}-           NAna
VT01  optimize     {最適化}su-       Vsu
VT01  invoke       {呼び出}s-        VCs
N     manual_page  {マニュアルページ}  N  idiom=5  domain=technical:3
N     man_page     {マニュアルページ}  N  idiom=5  domain=technical:3
ADJ   distinct     {異な}r-          VCr
ADJ   inheritable  {継承可能}-       NAna
ADJ   premier      {一流}-           NAno
VT01  intercept    {傍受}su-         Vsu
# Free memory and space are what is left to use (空き), not free (自由).
N     free_memory      {空きメモリ}      N  mass  idiom=5  domain=technical:2
N     free_space       {空き容量}        N  mass  idiom=5  domain=technical:2
N     free_disk_space  {ディスクの空き容量}  N  mass  idiom=5  domain=technical:2
# Verbs whose everyday reading a program's doing takes another word for:
# one adds salt (加える) but adds a user to a group (追加する), applies a
# patch (適用する), and a rule applies to a case (当てはまる); one sorts
# files (並べ替える), and a sort of thing is a kind (種類).
VT01  add          {加え}-           VV
VT01  add          {追加}su-         Vsu  p=-20  domain=technical:1
VT01  apply        {適用}su-         Vsu
VI01  apply        {当てはま}r-      VCr
VT01  sort         {並べ替え}-       VV
N     sort         {種類}            N
# Words whose first meaning in EDICT is not a learner's (刷る, 取り締まる,
# 振り切る, 機関, 立ち読み, 器械): the reading a learner's dictionary gives;
# a program prints and shows on the screen (表示する).
VT01  print      {印刷}su-       Vsu
VT01  print      {表示}su-       Vsu  p=-20  domain=technical:1
VT01  manage     {管理}su-       Vsu
VT01  ignore     {無視}su-       Vsu
VT01  browse     {閲覧}su-       Vsu  domain=technical:1
N     engine     {エンジン}      N
N     machine    {機械}          N    sem=machine
N     accident   {事故}          N    sem=event
# What one manages to do, one can do (再起動することができる): a modal as
# "can" is, which the infinitive follows.
AUXCAN  manage_to  {}  OTHER  f0=B1I0__0001000_0_________  forms=manages_to:S1I0S30001000_0_________,managed_to:D2I0__0001000_0_________  idiom=5
N     solution     {解決策}          N
N     solution     {ソリューション}  N  p=-20  domain=technical:1
N     solution     {溶液}            N  p=-20  domain=chemistry:1
N     cargo        {貨物}            N  mass
N     cargo        {cargo}           N  mass  p=-20  domain=technical:1
N     sequence     {連続}            N
N     sequence     {配列}            N  p=-20  domain=biology:1
N     pacing       {ペーシング}      N  mass  domain=technical:1
N     keystroke    {キーストローク}  N  domain=technical:2
N     key_stroke   {キーストローク}  N  idiom=5  domain=technical:2
# One sets a value (設定する: 据える is a stone's), the sun sets (沈む), a set
# of tools is a セット and a mathematician's set a 集合.
VT01  set          {設定}su-         Vsu  past=set ing=setting  pp=to:any
VI01  set          {沈}m-            VCm  past=set ing=setting
N     set          {セット}          N
N     set          {集合}            N  p=-20  domain=mathematics:1
N     manager      {管理者}          N  sem=human
N     manager      {マネージャ}      N  p=-20  domain=technical:1
VT01  extend       {延長}su-         Vsu
VT01  extend       {拡張}su-         Vsu  p=-20  domain=technical:1
VT01  split        {分け}-           VV   past=split ing=splitting
VT01  split        {分割}su-         Vsu  past=split ing=splitting  p=-20  domain=technical:1
VI01  split        {分かれ}-         VV   past=split ing=splitting
N     split        {分割}            N  participle
N     boot         {ブーツ}          N  sem=legwear
N     boot         {起動}            N  p=-20  domain=technical:1
VT01  boot         {起動}su-         Vsu
VI01  boot         {起動}su-         Vsu
N     progress     {進歩}            N  mass
N     progress     {進捗}            N  mass  p=-20  domain=technical:1
VI01  progress     {進}m-            VCm
N     gem          {宝石}            N
N     gem          {gem}             N  p=-20  domain=technical:1
PREP  on_top_of    {の上に}          idiom=5
ADV   at_the_moment  {現在}          ADV  idiom=5
# Words whose first sense in EDICT no learner's dictionary gives first (鍵盤
# for keyboard, イド for ID, 巧拙 for skill, 広々 for extensive, どうやら for
# possibly, 捻挫 for twist, 切り替える for convert, 供える for offer, 蓄える for
# develop, 宛 for aim, 雑音 for static, 柄 for pattern, 回収
# for collection, 営業 for operation, 成績 for result, 不十分に偽る for
# underlying): the reading a learner's dictionary gives, which software's texts
# share.
N     ID           {ID}              N
VT01  commit       {コミット}su-     Vsu  past=committed ing=committing  domain=technical:2
N     commit       {コミット}        N  domain=technical:2
# Great is what one praises (素晴らしい); greater, what is larger than
# another (ゼロより大きい): a headword of its own whose comparative is itself.
ADJ   great        {素晴らし}-       ADJ  superlative=greatest
ADJ   greater      {大き}-           ADJ  comparative=greater
N     skill        {技能}            N
ADJ   extensive    {広範}-           NAna
ADV   possibly     {場合によっては}  ADV
N     twist        {ひねり}          N
VT01  twist        {ひね}r-          VCr
VT01  annotate     {注釈を付け}-     VV  transplant=NP:+ni
N     link         {リンク}          N  domain=technical:1
VT01  link         {結び付け}-       VV
VT01  link         {リンク}su-       Vsu  p=-20  domain=technical:1
VT01  convert      {変換}su-         Vsu
VT01  offer        {提供}su-         Vsu
N     offer        {申し出}          N
N     offer        {提供}            N  p=-20  domain=technical:1
VT01  develop      {開発}su-         Vsu
VI01  develop      {発達}su-         Vsu  p=-20
N     developer    {開発者}          N  sem=human
VT01  create       {作成}su-         Vsu
VT01  aim          {目指}s-          VCs  takes=to
N     aim          {目的}            N
ADJ   additional   {追加}-           NAno
ADJ   static       {静的}-           NAna
N     static       {静電気}          N  mass
N     pattern      {パターン}        N
N     collection   {コレクション}    N
ADJ   independent  {独立}-           NAno
ADJ   different    {異な}r-          VCr
ADJ   related      {関連}su-         Vsu
ADJ   associated   {関連}su-         Vsu
ADJ   corresponding  {対応}su-       Vsu
ADJ   simple       {簡単}-           NAna
ADJ   graphical    {グラフィカル}-   NAna
ADJ   multiple     {複数}-           NAno
ADJ   advanced     {高度}-           NAna
ADJ   actual       {実際}-           NAno
ADJ   particular   {特定}-           NAno
ADJ   external     {外部}-           NAno
ADJ   internal     {内部}-           NAno
ADJ   complex      {複雑}-           NAna
N     complex      {複合体}          N
ADJ   convenient   {便利}-           NAna
# A time or a day that suits the one it is for is 都合のよい (tools/grammar/word_senses.gram).
ADJ   convenient   {都合のよ}-       ADJ  p=-20
ADJ   original     {元}-             NAno
N     original     {オリジナル}      N
ADJ   normal       {通常}-           NAno
ADJ   transitional {移行用}-         NAno
ADJ   numerical    {数値}-           NAno
ADJ   arbitrary    {任意}-           NAno
ADJ   equivalent   {同等}-           NAno
N     equivalent   {同等物}          N
ADJ   random       {ランダム}-       NAna
ADJ   custom       {カスタム}-       NAno
N     custom       {習慣}            N
# Customs a parcel passes through (税関: word senses).
N     custom       {税関}            N  p=-20  sem=place
ADJ   underlying   {根底にあ}r-      VCr
VT01  underlie     {根底にあ}r-      VCr  past=underlay pastpart=underlain ing=underlying
N     management   {管理}            N  mass
N     specification  {仕様}          N
N     menu         {メニュー}        N
N     session      {セッション}      N
N     result       {結果}            N
N     quality      {品質}            N  plural=qualities
N     speed        {速度}            N
N     validation   {検証}            N
N     acquisition  {取得}            N
N     serialization  {シリアライズ}  N  mass  domain=technical:2
N     variant      {変種}            N
N     attribute    {属性}            N
VT01  attribute    {帰}s-            VCs
N     schema       {スキーマ}        N  domain=technical:2
N     node         {ノード}          N  domain=technical:1
N     distribution {配布}            N
N     connection   {接続}            N
N     state        {状態}            N
VT01  state        {述べ}-           VV
VT01  display      {表示}su-         Vsu
N     display      {ディスプレイ}    N
N     task         {タスク}          N
N     event        {イベント}        N  sem=event
N     style        {スタイル}        N
N     level        {レベル}          N
ADJ   level        {水平}-           NAno
ADJ   common       {共通}-           NAno
ADJ   single       {単一}-           NAno
ADJ   specific     {特定}-           NAno
ADJ   specific     {固有}-           NAno  spaced  p=-20
N     content      {内容}            N
N     content      {コンテンツ}      N  p=-20  domain=technical:1
ADJ   content      {満足}-           NAna
N     space        {空間}            N
N     space        {スペース}        N  p=-20  domain=technical:1
N     disk_space   {ディスク容量}    N  mass  idiom=5  domain=technical:2
N     agent        {代理人}          N  sem=human
N     agent        {エージェント}    N  p=-20  domain=technical:1
N     view         {眺め}            N
N     view         {ビュー}          N  p=-20  domain=technical:1
VT01  view         {見}-             VV
VT01  view         {表示}su-         Vsu  p=-20  domain=technical:1
N     possibility  {可能性}          N  plural=possibilities
N     reduction    {削減}            N
N     extraction   {抽出}            N
N     research     {研究}            N  mass
N     upstream     {上流}            N  mass
N     entertainment  {娯楽}          N  mass
N     panel        {パネル}          N
N     typesetting  {組版}            N  mass
N     moment       {瞬間}            N
N     channel      {チャンネル}      N
N     range        {範囲}            N
N     column       {列}              N
N     computation  {計算}            N
N     abstraction  {抽象化}          N
N     Markdown     {Markdown}        N  proper  domain=technical:2
N     ability      {能力}            N  plural=abilities
N     selection    {選択}            N
N     calculator   {電卓}            N
N     layout       {レイアウト}      N
N     diagram      {図}              N
N     compression  {圧縮}            N  mass
ADJ   empty        {空}-             NAno
ADJ   robust       {堅牢}-           NAna
ADJ   official     {公式}-           NAno
ADJ   natural      {自然}-           NAna
VT01  insert       {挿入}su-         Vsu
VT01  detect       {検出}su-         Vsu
VT01  extract      {抽出}su-         Vsu
VT01  compute      {計算}su-         Vsu
VT01  simplify     {簡略化}su-       Vsu
VT01  decode       {デコード}su-     Vsu
VT01  inspire      {触発}su-         Vsu
# More of the same, from a larger draw of package descriptions: EDICT's
# first word is a rare one (両立 for compatibility, 代理 for representation,
# 庶民的 for popular, 持ち直す for improve, 最速化 for optimization, 物腰 for
# manner, 交流 for interaction) or names the wrong thing
# (安全な for security, 微小軟式 for Microsoft).
N     compatibility   {互換性}        N    mass
N     representation  {表現}          N
ADJ   popular         {人気}-         NAno
VT01  improve         {改善}su-       Vsu
VI01  improve         {向上}su-       Vsu
N     optimization    {最適化}        N
N     optimisation    {最適化}        N
N     manner          {方法}          N
N     security        {セキュリティ}  N    mass
VT01  manipulate      {操作}su-       Vsu
VT01  localize        {ローカライズ}su-  Vsu
VT01  localise        {ローカライズ}su-  Vsu
N     interaction     {対話}          N
ADJ   integrated      {統合された}    N
N     replacement     {置き換え}      N
N     Microsoft       {マイクロソフト}  N  proper
ADJ   core            {コア}-         NAno
# A thing made is 生産 in everyday text and 生成 (output, code) in software's.
VT01  produce         {生産}su-       Vsu
VT01  produce         {生成}su-       Vsu  p=-20  domain=technical:1
# The sky's and the servers'.
N     cloud           {雲}            N
N     cloud           {クラウド}      N    p=-20  domain=technical:1
# The street's and the network's; EDICT's technical word for it is cut short
# (ラフィック).
N     traffic         {交通}          N    mass
N     traffic         {トラフィック}  N    mass  p=-20  domain=technical:1
# Manual pages and package descriptions, from a larger seeded draw of both:
# EDICT's first word is a rare or an everyday one where documentation
# means another (個性的 for individual, 極度 for maximum, 割 for rate,
# 行動 for a program's action,
# 旅先 for the destination of a copy, ポケットベル for a pager).
ADJ   individual      {個々}-         NAno
ADJ   maximum         {最大}-         NAno
ADJ   parallel        {並列}-         NAno
ADJ   transient       {一時的}-       NAna
ADJ   invariant       {不変}-         NAno
N     invariant       {不変条件}      N
VI01  exist           {存在}su-       Vsu
N     rate            {率}            N
N     rate            {レート}        N    p=-20  domain=technical:1
N     action          {行動}          N
N     action          {アクション}    N    p=-20  domain=technical:1
N     destination     {目的地}        N
N     destination     {出力先}        N    p=-20  domain=technical:1
N     pager           {ページャ}      N    domain=technical:2
N     launcher        {ランチャー}    N    domain=technical:2
N     quota           {クォータ}      N    domain=technical:2
# A bound set on an amount (制限), not a zone (区域): "resource limits",
# "quota limits for root"; the verb sets one ("limits the amount").
N     limit           {制限}          N
VT01  limit           {制限}su-       Vsu
# A fan is a machine's or a follower's (ファン) before or after its noun:
# "fan speeds", "CPU fan"; never fanning (扇ぐ) in the texts we read.
N     fan             {ファン}        N
N     particle        {粒子}          N
N     slash           {スラッシュ}    N    plural=slashes
ADJ   entire          {すべて}-       NAno
# A path in software's texts is a file's (パス); a path through a wood
# or a garden is the word senses' (tools/grammar/word_senses.gram).
N     path            {パス}          N    domain=technical:1
N     path            {小道}          N    p=-20
# "leading slashes", "leading whitespace": at the start of a string (先頭の);
# a leading company is a main one.
ADJ   leading         {主要}-         NAna
ADJ   leading         {先頭}-         NAno p=-20
N     IP_number       {IPアドレス}    N    idiom=5  domain=technical:2
N     Apache          {Apache}        N    proper  domain=technical:2
ADJ   high_level      {高水準}-       NAno idiom=5
ADJ   low_level       {低水準}-       NAno idiom=5
# Names of software that EDICT knows in lower case as other words (a gnu, a
# gnome, a meson): kept as written.
N     GNU        {GNU}           N    proper
N     GNOME      {GNOME}         N    proper
N     meson      {meson}         N    proper
# Words of software's texts whose EDICT first translation is a rare or an
# everyday one no reader of documentation expects: 同生 for sibling, 編 for
# compilation, 窓口 for counter, 学習 for tutorial, 流し for sink, 不断 for
# persistent, 上品 for sophisticated, 差し出がましい for intrusive, 絵とき for
# solving, 見つめ直す for analyze, 下る for descending into a directory,
# スライドする for indexing, 風 for a method.
N     sibling         {兄弟}          N    sem=human
N     compilation     {編集}          N
N     compilation     {コンパイル}    N    p=-20  domain=technical:1
N     counter         {カウンター}    N
N     tutorial        {チュートリアル}  N
N     sink            {流し}          N
N     sink            {シンク}        N    p=-20  domain=technical:1
VI01  sink            {沈}m-          VCm  past=sank pastpart=sunk
VT01  sink            {沈め}-         VV   past=sank pastpart=sunk
ADJ   persistent      {持続的}-       NAna
ADJ   persistent      {永続的}-       NAna p=-20  domain=technical:1
ADJ   sophisticated   {洗練された}    N
ADJ   sophisticated   {高度}-         NAna p=-20  domain=technical:1
ADJ   intrusive       {押し付けがまし}-  ADJ
ADJ   intrusive       {侵入的}-       NAna p=-20  domain=technical:1
VT01  solve           {解}k-          VCk
N     solver          {ソルバー}      N    domain=technical:2
VT01  analyze         {分析}su-       Vsu
VT01  analyze         {解析}su-       Vsu  p=-20  domain=technical:1
VT01  reset           {リセット}su-   Vsu  past=reset pastpart=reset ing=resetting
N     reset           {リセット}      N
N     index           {索引}          N
N     index           {インデックス}  N    p=-20  domain=technical:1
VT01  index           {インデックス化}su-  Vsu
N     method          {方法}          N
N     method          {メソッド}      N    p=-20
VI01  descend         {降り}-         VV
VT01  descend         {降り}-         VV
# Words of mathematics and computing whose first EDICT translation is an
# everyday or a rarer sense (濃厚 for dense, まばら for sparse, 不可分 for
# atomic, 生々しい for raw, 正規 for regular, 一級 for primary, 陳述 for a
# statement, 陰謀 for a plot, 楽譜 for a score, 塚 for a heap, 序列 for a
# hierarchy, 器物 for a container, 議決 for a resolution, 設ける for prepare,
# 届ける for register, 体長 for a length, 再店 for restore): the sense
# a description or a manual page means, or the everyday one beside the
# technical reading that the sentence's other words choose.
ADJ   dense           {密}-           NAna
ADJ   sparse          {疎}-           NAna
ADJ   finite          {有限}-         NAno
N     finite_field    {有限体}        N    plural=finite_fields  idiom=5  domain=mathematics:3
# Atoms (原子の構造); an operation done whole (アトミックな操作): word senses.
ADJ   atomic          {原子}-         NAno
ADJ   atomic          {アトミック}-   NAna p=-20
ADJ   raw             {生}-           NAno
ADJ   regular         {通常}-         NAno
ADJ   regular         {定期的}-       NAna p=-20
N     regular_expression  {正規表現}  N    plural=regular_expressions  idiom=5  domain=technical:3
ADV   at_regular_intervals  {定期的に}  ADV  idiom=5
ADJ   primary         {主}-           NAna
N     primary         {プライマリ}    N    domain=technical:1
N     primary_key     {主キー}        N    plural=primary_keys  idiom=5  domain=technical:3
N     primary_school  {小学校}        N    plural=primary_schools  idiom=5
ADV   arbitrarily     {任意に}        ADV
ADV   randomly        {ランダムに}    ADV
ADJ   financial       {金融}-         NAno
N     hierarchy       {階層}          N    plural=hierarchies
N     validity        {有効性}        N    mass
N     length          {長さ}          N
N     combination     {組み合わせ}    N
N     container       {容器}          N
N     container       {コンテナ}      N    p=-20  domain=technical:1
N     statement       {声明}          N
N     statement       {文}            N    p=-20  domain=technical:1
N     statement       {明細書}        N    p=-20
N     expression      {表現}          N
N     expression      {式}            N    p=-20  domain=technical:1,mathematics:1
N     heap            {山}            N
N     heap            {ヒープ}        N    p=-20  domain=technical:1
N     cell            {細胞}          N    domain=biology:1
N     cell            {セル}          N    p=-20  domain=technical:1
N     symbol          {記号}          N
N     symbol          {シンボル}      N    p=-20  domain=technical:1
N     annotation      {注釈}          N
N     plot            {筋}            N
N     plot            {プロット}      N    p=-20  domain=technical:1,mathematics:1
N     plot            {陰謀}          N    p=-20
VT01  plot            {企}m-          VCm  past=plotted ing=plotting
VT01  plot            {プロット}su-   Vsu  past=plotted ing=plotting p=-20  domain=technical:1,mathematics:1
N     score           {スコア}        N
N     score           {点数}          N    p=-20
N     score           {楽譜}          N    p=-20  domain=music:2
VT01  score           {獲得}su-       Vsu
VI01  score           {得点}su-       Vsu
N     volume          {音量}          N
N     volume          {ボリューム}    N    p=-20  domain=technical:1
N     volume          {巻}            N    p=-20
N     resolution      {解決}          N
N     resolution      {解像度}        N    p=-20
N     resolution      {決議}          N    p=-20
VT01  dump            {捨て}-         VV
VT01  dump            {ダンプ}su-     Vsu  p=-20  domain=technical:1
N     dump            {ダンプ}        N    domain=technical:1
VT01  restore         {回復}su-       Vsu
VT01  restore         {復元}su-       Vsu  p=-20  domain=technical:1
N     restore         {復元}          N    domain=technical:1
VT01  exploit         {活用}su-       Vsu
VT01  exploit         {悪用}su-       Vsu  p=-20
N     exploit         {エクスプロイト}  N  domain=technical:1
# One feeds an animal (餌をやる), and a program its input (与える); a
# site's news feed (フィード).  A disk or a filesystem is mounted
# (マウントする), a picture on a wall (取り付ける).
N     feed            {餌}            N
N     feed            {フィード}      N    p=-20  domain=technical:1
VT01  feed            {餌をや}r-      VCr  past=fed transplant=NP:+ni
VT01  feed            {与え}-         VV   past=fed p=-20  domain=technical:1
VT01  mount           {取り付け}-     VV
VT01  mount           {マウント}su-   Vsu  p=-20  domain=technical:1
N     mount           {マウント}      N    domain=technical:1
# "Mount Fuji": the word of a mountain's name, kept with the name.
N     Mount           {Mount}         N    proper  sem=place
VT01  prepare         {準備}su-       Vsu  takes=to
VT01  register        {登録}su-       Vsu
VI01  register        {登録}su-       Vsu
N     register        {登録簿}        N
N     register        {レジスタ}      N    p=-20  domain=technical:1
# Compounds of software whose words one by one read otherwise (象徴的な
# リンク, root 原因).
N     symbolic_link   {シンボリックリンク}  N  plural=symbolic_links  idiom=5  domain=technical:3
N     hard_link       {ハードリンク}  N    plural=hard_links  idiom=5  domain=technical:3
N     root_cause      {根本原因}      N    plural=root_causes  idiom=5

# ---- Words of documentation prose ----
# The words most often left in English in Debian's package descriptions and
# manual pages that neither dictionary had, or had only as another part of
# speech (the core answers for a headword in every category: "log" the verb
# stands beside ログ the noun here).  Technical readings where documentation
# means them: linker リンカ, scripting スクリプト.
# Verbs.
# "by pulling in any dependencies", "pulls in the libraries": what a package
# brings along with it (取り込む).
VT01  pull_in        {取り込}m-         VCm  third=pulls_in past=pulled_in pastpart=pulled_in ing=pulling_in idiom=5
VT01  parse          {解析}su-          Vsu  domain=technical:3
N     parse          {解析}              N    domain=technical:3
VT01  encrypt        {暗号化}su-        Vsu  domain=technical:3
VT01  decrypt        {復号}su-          Vsu  domain=technical:3
VT01  filter         {フィルタリング}su-  Vsu
N     filter         {フィルター}        N
VI01  interact       {やり取り}su-       Vsu
VT01  customize      {カスタマイズ}su-   Vsu
VT01  customise      {カスタマイズ}su-   Vsu
VT01  decompress     {解凍}su-          Vsu  domain=technical:3
VT01  uncompress     {解凍}su-          Vsu  domain=technical:3
VT01  replicate      {複製}su-          Vsu
VT01  concatenate    {連結}su-          Vsu
VT01  encapsulate    {カプセル化}su-     Vsu
VT01  deactivate     {無効化}su-        Vsu
VT01  analyse        {分析}su-          Vsu
VT01  parallelize    {並列化}su-        Vsu
VT01  randomize      {ランダム化}su-     Vsu
VT01  tweak          {微調整}su-        Vsu
VT01  log            {記録}su-          Vsu  past=logged ing=logging
N     log            {ログ}              N    domain=technical:1
VT01  queue          {キューに入れ}-      VV   ing=queuing
N     queue          {キュー}            N    domain=technical:1
VT01  tag            {タグ付け}su-       Vsu  past=tagged ing=tagging
N     tag            {タグ}              N
VT01  track          {追跡}su-          Vsu
N     track          {トラック}          N
VT01  monitor        {監視}su-          Vsu
N     monitor        {モニター}          N
VT01  mirror         {ミラーリング}su-   Vsu
N     mirror         {ミラー}            N
VT01  clone          {複製}su-          Vsu
N     clone          {クローン}          N
VT01  tune           {調整}su-          Vsu
N     tune           {曲}                N
VT01  sync           {同期}su-          Vsu
N     sync           {同期}              N    mass
VT01  strip          {取り除}k-          VCk  past=stripped ing=stripping
N     strip          {ストリップ}        N
VT01  pad            {パディング}su-     Vsu  past=padded ing=padding
N     pad            {パッド}            N
VT01  label          {ラベル付け}su-     Vsu
N     label          {ラベル}            N
VT01  populate       {埋め}-            VV
VT01  spawn          {起動}su-          Vsu
VT01  pipe           {パイプで渡}s-      VCs
N     pipe           {パイプ}            N
VT01  scale          {スケーリング}su-   Vsu
N     scale          {規模}              N
VI01  zoom           {ズーム}su-         Vsu
N     zoom           {ズーム}            N
VT01  subscribe      {購読}su-          Vsu
VT01  instrument     {計装}su-          Vsu
N     instrument     {楽器}              N
VT01  alias          {別名を付け}-       VV
N     alias          {別名}              N
VT01  bookmark       {ブックマーク}su-   Vsu
N     bookmark       {ブックマーク}      N
VT01  normalize      {正規化}su-        Vsu
VT01  serialize      {シリアライズ}su-   Vsu
VT01  tokenize       {トークン化}su-     Vsu
VT01  enumerate      {列挙}su-          Vsu
# Nouns: gerunds of technical work and names of tools and parts.
N     scripting      {スクリプト}        N    mass  domain=technical:3
N     prototyping    {プロトタイピング}  N    mass
N     templating     {テンプレート}      N    mass  domain=technical:3
N     versioning     {バージョン管理}    N    mass  domain=technical:3
N     tooling        {ツール}            N    mass
N     threading      {スレッド処理}      N    mass  domain=technical:3
N     multiplexing   {多重化}            N    mass
N     polling        {ポーリング}        N    mass  domain=technical:3
N     windowing      {ウィンドウ}        N    mass
N     provisioning   {プロビジョニング}  N    mass
N     compositing    {合成}              N    mass
N     journaling     {ジャーナリング}    N    mass
N     smoothing      {平滑化}            N    mass
N     fuzzing        {ファジング}        N    mass  domain=technical:3
N     pipelining     {パイプライン処理}  N    mass
N     queueing       {キューイング}      N    mass
N     peering        {ピアリング}        N    mass
N     graphing       {グラフ作成}        N    mass
N     authoring      {オーサリング}      N    mass
N     proxying       {プロキシ処理}      N    mass
N     linker         {リンカ}            N    domain=technical:3
N     toolkit        {ツールキット}      N    domain=technical:3
N     metapackage    {メタパッケージ}    N    domain=technical:3
N     pathname       {パス名}            N    domain=technical:3
N     login          {ログイン}          N    domain=technical:3
N     keyring        {キーリング}        N    domain=technical:3
N     preprocessor   {プリプロセッサ}    N    domain=technical:3
N     newline        {改行}              N    domain=technical:3
N     hostname       {ホスト名}          N    domain=technical:3
N     middleware     {ミドルウェア}      N    mass  domain=technical:3
N     userspace      {ユーザー空間}      N    mass  domain=technical:3
N     multicast      {マルチキャスト}    N    mass  domain=technical:3
N     dataset        {データセット}      N    domain=technical:3
N     bytecode       {バイトコード}      N    mass  domain=technical:3
N     resolver       {リゾルバ}          N    domain=technical:3
N     codec          {コーデック}        N    domain=technical:3
N     admin          {管理者}            N
N     math           {数学}              N    mass
N     maths          {数学}              N    mass
N     concurrency    {並行性}            N    mass  domain=technical:3
N     credential     {認証情報}          N    domain=technical:3
N     delimiter      {区切り文字}        N    domain=technical:3
N     renderer       {レンダラー}        N    domain=technical:3
N     robustness     {堅牢性}            N    mass
N     matcher        {マッチャー}        N    domain=technical:3
N     mapper         {マッパー}          N    domain=technical:3
N     allocator      {アロケータ}        N    domain=technical:3
N     heuristic      {ヒューリスティック}  N
ADJ   heuristic      {発見的}-       NAna
N     randomness     {ランダム性}        N    mass
N     singleton      {シングルトン}      N
N     deprecation    {非推奨}            N    mass
N     recommender    {推薦システム}      N
N     linter         {リンター}          N    domain=technical:3
N     picker         {ピッカー}          N
N     shim           {シム}              N
N     checkout       {チェックアウト}    N
N     tagger         {タガー}            N
N     thumbnailer    {サムネイル作成ツール}  N
N     minifier       {ミニファイア}      N
N     estimator      {推定量}            N
N     analytics      {分析}              N    mass
N     experimentation {実験}             N    mass
N     caveat         {注意点}            N
N     rationale      {根拠}              N
N     hazard         {危険}              N
N     visuals        {映像}              N
N     info           {情報}              N    mass
N     encoder        {エンコーダ}        N    domain=technical:3
N     tracker        {トラッカー}        N
N     profiler       {プロファイラ}      N    domain=technical:3
N     model          {モデル}            N
VT01  model          {モデル化}su-       Vsu
N     cascade        {カスケード}        N
VT01  cascade        {カスケード}su-     Vsu
N     goodies        {おまけ}            N
# Adjectives: the classifying ones of technical prose are の-adjectives (非同期の);
# a state said with a participle is ている as in the adjectives above.
ADJ   asynchronous   {非同期}-     NAno
ADJ   modular        {モジュール式}-  NAno
ADJ   scalable       {スケーラブル}-  NAna
ADJ   consistent     {一貫的}-       NAna
ADJ   structured     {構造化されてい}-  VV  p=20
ADJ   compliant      {準拠してい}-    VV  p=20
ADJ   molecular      {分子}-         NAno
ADJ   privileged     {特権}-         NAno
ADJ   computational  {計算}-         NAno
ADJ   boolean        {ブール}-       NAno
ADJ   hexadecimal    {十六進}-       NAno
ADJ   octal          {八進}-         NAno
ADJ   hierarchical   {階層的}-       NAna
ADJ   semantic       {意味的}-       NAna
ADJ   incoming       {受信}-         NAno
ADJ   outgoing       {送信}-         NAno
ADJ   printable      {印刷可能}-      NAna
ADJ   algebraic      {代数的}-       NAna
ADJ   lowercase      {小文字}-       NAno
ADJ   uppercase      {大文字}-       NAno
ADJ   relational     {関係}-         NAno
ADJ   canonical      {正規}-         NAno
ADJ   textual        {テキスト}-     NAno
ADJ   diagnostic     {診断}-         NAno
ADJ   lossless       {可逆}-         NAno
ADJ   lossy          {非可逆}-       NAno
ADJ   morphological  {形態的}-       NAna
ADJ   analogous      {類似}-         NAno
ADJ   syntactic      {構文的}-       NAna
ADJ   italic         {イタリック}-   NAno
ADJ   neural         {ニューラル}-   NAno
ADJ   biological     {生物学的}-     NAna
ADJ   elliptic       {楕円}-         NAno
ADJ   tabular        {表形式}-       NAno
ADJ   multivariate   {多変量}-       NAno
ADJ   conditional    {条件付き}-     NAno
ADJ   redundant      {冗長}-         NAna
ADJ   collaborative  {共同}-         NAno
ADJ   alphanumeric   {英数字}-       NAno
ADJ   phylogenetic   {系統}-         NAno
ADJ   combinatorial  {組み合わせ}-   NAno
ADJ   asymmetric     {非対称}-       NAno
ADJ   extendable     {拡張可能}-     NAna
ADJ   expressive     {表現力豊か}-   NAna
ADJ   authoritative  {権威}-         NAno
ADJ   positional     {位置}-         NAno
ADJ   contiguous     {連続した}      N
ADJ   magnetic       {磁気}-         NAno
ADJ   iterative      {反復的}-       NAna
ADJ   stateless      {ステートレス}-  NAna
ADJ   callable       {呼び出し可能}-  NAna
ADJ   representable  {表現可能}-     NAna
ADJ   dimensional    {次元}-         NAno
ADJ   multilingual   {多言語}-       NAno
ADJ   reproducible   {再現可能}-     NAna
ADJ   mutable        {変更可能}-     NAna
ADJ   parametric     {パラメトリック}-  NAna
ADJ   architectural  {建築的}-       NAna
ADJ   repetitive     {反復的}-       NAna
ADJ   hyperbolic     {双曲線}-       NAno
ADJ   evolutionary   {進化的}-       NAna
ADJ   interoperable  {相互運用可能}-  NAna
ADJ   bidirectional  {双方向}-       NAno
ADJ   unidirectional {単方向}-       NAno
ADJ   ongoing        {進行中}-       NAno
ADJ   porous         {多孔質}-       NAno
ADJ   electrical     {電気的}-       NAna
ADJ   reachable      {到達可能}-     NAna
ADJ   alphabetic     {アルファベット}-  NAno
ADJ   alphabetical   {アルファベット}-  NAno
ADJ   erroneous      {誤った}        N
ADJ   multidimensional  {多次元}-    NAno
ADJ   phonetic       {音声}-         NAno
ADJ   literate       {文芸的}-       NAna
ADJ   applicative    {適用的}-       NAna
ADJ   ordinal        {序数}-         NAno
ADJ   associative    {連想}-         NAno
ADJ   informational  {情報提供}-     NAno
ADJ   contextual     {文脈的}-       NAna
ADJ   cellular       {細胞}-         NAno
ADJ   environmental  {環境}-         NAno
ADJ   directional    {方向性}-       NAno
ADJ   topological    {位相的}-       NAna
ADJ   headless       {ヘッドレス}-   NAno
ADJ   polymorphic    {多態的}-       NAna
ADJ   ambient        {周囲}-         NAno
ADJ   triangular     {三角}-         NAno
ADJ   corporate      {企業}-         NAno
ADJ   maximal        {極大}-         NAno
ADJ   minimal        {最小限}-       NAno
ADJ   forensic       {法医学}-       NAno
ADJ   taxonomic      {分類学的}-     NAna
ADJ   dynamical      {力学的}-       NAna
ADJ   affine         {アフィン}-     NAno
ADJ   quadratic      {二次}-         NAno
ADJ   typographic    {組版}-         NAno
ADJ   typographical  {組版}-         NAno
ADJ   postal         {郵便}-         NAno
ADJ   upcoming       {今度}-         NAno
ADJ   bibliographic  {書誌}-         NAno
ADJ   inexact        {不正確}-       NAna
ADJ   volumetric     {体積}-         NAno
ADJ   orthogonal     {直交}-         NAno
ADJ   cubic          {立方}-         NAno
ADJ   unwanted       {不要}-         NAna
ADJ   repeatable     {再現可能}-     NAna
ADJ   comprehensible {理解可能}-     NAna
ADJ   viewable       {閲覧可能}-     NAna
ADJ   unordered      {順序のな}-     ADJ
ADJ   adjustable     {調整可能}-     NAna
ADJ   predictive     {予測}-         NAno
ADJ   logistic       {ロジスティック}-  NAno
ADJ   traceable      {追跡可能}-     NAna
ADJ   painless       {簡単}-         NAna
ADJ   celestial      {天体}-         NAno
ADJ   meteorological {気象}-         NAno
ADJ   cognitive      {認知的}-       NAna
ADJ   archival       {アーカイブ用}-  NAno
ADJ   clinical       {臨床}-         NAno
ADJ   marginal       {周辺}-         NAno
ADJ   microbial      {微生物}-       NAno
ADJ   supplemental   {補足的}-       NAna
ADJ   observable     {観測可能}-     NAna
ADJ   nifty          {気の利いた}    N
ADJ   unsafe         {安全でな}-     ADJ
ADJ   unstable       {不安定}-       NAna
ADJ   absent         {存在しな}-     ADJ
ADJ   incorrect      {正しくな}-     ADJ
ADJ   unchanged      {変更されていな}-  ADJ
ADJ   weighted       {重み付き}-     NAno
ADJ   numbered       {番号付き}-     NAno
ADJ   networked      {ネットワーク接続された}  N
ADJ   balanced       {バランスの取れた}  N
ADJ   clustered      {クラスタ化された}  N
ADJ   threaded       {スレッド化された}  N
ADJ   orphaned       {孤立した}      N
# A run or a unit that failed is in a state, not done to (失敗した状態, not
# 失敗された).
ADJ   failed         {失敗した}      N
ADJ   nonzero        {ゼロ以外}-     NAno
ADJ   non-zero       {ゼロ以外}-     NAno
ADJ   few            {少な}-         ADJ  comparative=fewer superlative=fewest
ADJ   customizable   {カスタマイズ可能}-  NAna
ADJ   former         {元}-           NAno
N     former         {前者}          N
N     latter         {後者}          N
ADJ   resulting      {結果として得られる}  N
ADJ   geographical   {地理的}-       NAna
ADJ   unstructured   {非構造化}-     NAno
ADJ   backward       {後方}-         NAno
N     backward_compatibility  {後方互換性}  N  mass
N     braille        {点字}          N    mass
# Adverbs and prepositions.
ADV   perhaps        {多分}          ADV  sentence
ADV   maybe          {多分}          ADV  sentence
ADV   anyway         {とにかく}      ADV  sentence
ADV   nevertheless   {それでも}      ADV  sentence
ADV   thereby        {それによって}  ADV
ADV   elsewhere      {他の場所で}    ADV
ADV   forth          {前へ}          ADV
ADV   onward         {以降}          ADV
ADV   onwards        {以降}          ADV
ADV   underway       {進行中で}      ADV
# Adverbs in -ly of adjectives no dictionary derives them from.
ADV   visually       {視覚的に}      ADV
ADV   seamlessly     {シームレスに}  ADV
ADV   natively       {ネイティブに}  ADV
ADV   recursively    {再帰的に}      ADV
ADV   concurrently   {並行して}      ADV
ADV   notably        {特に}          ADV
ADV   alone          {単独で}        ADV
# One lives or travels alone (一人で: word senses).
ADV   alone          {一人で}        ADV  p=-10
# Adverbs of known adjectives that WordNet makes from no adjective, so that
# no dictionary derived them.
ADV   graphically    {グラフィカルに}  ADV
ADV   remotely       {リモートで}    ADV
ADV   routinely      {日常的に}      ADV
ADV   redundantly    {冗長に}        ADV
ADV   proactively    {積極的に}      ADV
ADV   publically     {公に}          ADV
# Verbs of nouns EDICT has only as nouns ("masked" and "underlining" were
# left in English).
N     mask           {マスク}        N
VT01  mask           {マスク}su-     Vsu
N     underline      {下線}          N
VT01  underline      {下線を引}k-    VCk
N     sandbox        {サンドボックス}  N
VT01  sandbox        {サンドボックス化}su-  Vsu
# Phrasal verbs of documentation whose particle was left in English.
VT01  make_up        {構成}su-       Vsu  third=makes_up past=made_up ing=making_up idiom=5
VT01  speed_up       {高速化}su-     Vsu  third=speeds_up past=sped_up ing=speeding_up idiom=5
VT01  filter_out     {除外}su-       Vsu  third=filters_out past=filtered_out ing=filtering_out idiom=5
VT01  split_off      {分離}su-       Vsu  third=splits_off past=split_off ing=splitting_off idiom=5
VI01  pile_up        {積み重な}r-    VCr  third=piles_up past=piled_up ing=piling_up idiom=5
VT01  mess_with      {いじ}r-        VCr  third=messes_with past=messed_with ing=messing_with idiom=5
PREP  alongside      {と並んで}
PREP  atop           {の上に}
# ---- Terms and senses of package descriptions, by frequency ----
# The commonest terms of Debian's package descriptions whose words one by one
# read otherwise (環境可変の for an environment variable, 呪いチェッカー for a
# spell checker, 複雑な数 for complex numbers, 高い可能性 for high
# availability, 本領 for special characters, 要旨クラウド for point clouds).
N     environment_variable  {環境変数}          N  plural=environment_variables  idiom=5  domain=technical:3
N     spell_checker         {スペルチェッカー}  N  plural=spell_checkers  idiom=5  domain=technical:3
N     spell-checker         {スペルチェッカー}  N  plural=spell-checkers  domain=technical:3
N     spell_checking        {スペルチェック}    N  mass  idiom=5  domain=technical:3
N     spell-checking        {スペルチェック}    N  mass  domain=technical:3
N     complex_number        {複素数}            N  plural=complex_numbers  idiom=5  domain=mathematics:3
N     high_availability     {高可用性}          N  mass  idiom=5  domain=technical:3
N     web_page              {ウェブページ}      N  plural=web_pages  idiom=5  domain=technical:2
N     public_domain         {パブリックドメイン}  N  mass  idiom=5
N     special_character     {特殊文字}          N  plural=special_characters  idiom=5
N     point_cloud           {点群}              N  plural=point_clouds  idiom=5  domain=technical:2
N     word_list             {単語リスト}        N  plural=word_lists  idiom=5
N     sound_server          {サウンドサーバ}    N  plural=sound_servers  idiom=5  domain=technical:3
N     sound_card            {サウンドカード}    N  plural=sound_cards  idiom=5  domain=technical:3
N     sound_system          {サウンドシステム}  N  plural=sound_systems  idiom=5  domain=technical:2
N     power_management      {電源管理}          N  mass  idiom=5  domain=technical:2
N     test_framework        {テストフレームワーク}  N  plural=test_frameworks  idiom=5  domain=technical:3
N     testing_framework     {テストフレームワーク}  N  plural=testing_frameworks  idiom=5  domain=technical:3
N     unit_testing          {単体テスト}        N  mass  idiom=5  domain=technical:3
N     race_condition        {競合状態}          N  plural=race_conditions  idiom=5  domain=technical:3
N     mobile_device         {モバイル機器}      N  plural=mobile_devices  idiom=5  domain=technical:2
N     development_stuff     {開発用ファイル}    N  mass  idiom=5  domain=technical:3
N     utility_program       {ユーティリティプログラム}  N  plural=utility_programs  idiom=5  domain=technical:3
# Words whose EDICT first translation no description means: 入門 for a DNA
# primer (a primer on a subject stays 入門書), 互換 for interchange, 祝う for
# a program that observes changes, 空転 for racing, 球威 for stuff, モビル
# for mobile, 内省 for GObject's introspection, 効用 for a utility, 食 for
# the Eclipse platform.
N     primer          {入門書}        N
N     primer          {プライマー}    N    p=-20  domain=biology:1
N     interchange     {交換}          N
N     interchange     {インターチェンジ}  N  p=-20
VT01  observe         {観察}su-       Vsu
VT01  observe         {監視}su-       Vsu  p=-20  domain=technical:1
N     racing          {レース}        N    mass
N     stuff           {もの}          N    mass
VT01  stuff           {詰め}-         VV
ADJ   mobile          {モバイル}-     NAno
N     mobile          {携帯電話}      N
N     introspection   {イントロスペクション}  N  mass  domain=technical:2
N     introspection   {内省}          N    mass  p=-20
N     Eclipse         {Eclipse}       N    proper  domain=technical:2
# "a number of plugins", "a variety of formats": some and many of them, not
# a count (数) or a kind (種類).
ART   a_number_of          {いくつかの}    DET  f0=M30B0 idiom=5
ART   a_variety_of         {様々な}        DET  f0=M30B0 idiom=5
ART   a_wide_variety_of    {多種多様な}    DET  f0=M30B0 idiom=5
ART   a_wide_range_of      {幅広い}        DET  f0=M30B0 idiom=5
ART   a_broad_range_of     {幅広い}        DET  f0=M30B0 idiom=5
# (end of this section)
# ---- Words of manual pages: units, runs and what they give back ----
# A measure's unit everyday, a unit systemd starts and stops in a manual
# page (the words near it choose, word_senses.gram); a unit file is always
# the latter.
N     unit           {単位}          N
N     unit           {ユニット}      N    p=-20
# A defective unit sent back is a product (製品: word senses).
N     unit           {製品}          N    p=-20
N     unit_file      {ユニットファイル}  N  plural=unit_files  idiom=5  domain=technical:3
# How long a run or a wait lasts (EDICT's first sense is 存続).
N     duration       {期間}          N
N     reporter       {記者}          N
N     reporter       {レポーター}    N    p=-20  domain=technical:1
# Changes or settings that cannot both hold, and a job or unit passing
# from one state to another.
VI01  conflict       {競合}su-       Vsu
# The clash itself, also after the noun it is of: "a scheduling conflict",
# "merge conflicts".
N     conflict       {競合}          N
# Before a noun, what conflicts is a kind of thing, as an adjective is
# ("only conflicting paths" 競合するパスのみ).
ADJ   conflicting    {競合する}      N
VI01  transition     {移行}su-       Vsu
VT01  plug_in        {接続}su-       Vsu  third=plugs_in past=plugged_in ing=plugging_in
# Compounds manual pages name things by, which their words one by one
# would read otherwise (戻る価値, 検索道筋, 錠ファイル).
N     return_value   {戻り値}        N  plural=return_values  idiom=5  domain=technical:3
N     search_path    {検索パス}      N  plural=search_paths  idiom=5  domain=technical:3
N     lock_file      {ロックファイル}  N  plural=lock_files  idiom=5  domain=technical:3
N     display_name   {表示名}        N  plural=display_names  idiom=5  domain=technical:3
N     pretty_printer {プリティプリンタ}  N  plural=pretty_printers  idiom=5  domain=technical:3

# ---- Word classes: words a pass of the engine acts on by the word itself ----
# class NAME WORD ...: the build emits each class as a C++ table
# (doc/core-lexicon.md, "Word classes").

# Nouns that say what kind of thing a capitalised word beside them names:
# "the Horde framework", "the tool Massif", "X is a fast image viewer".
class naming_nouns  application browser client compiler daemon editor engine framework
class naming_nouns  interpreter language library module package platform plugin program
class naming_nouns  project server service shell simulator toolkit tool utility viewer

# A language whose packages are crates, and the nouns naming them: the words
# between ("the Rust parking crate") are a crate's name, kept as written.
class crate_languages  Rust
class crate_nouns      crate crates

# Verbs that may follow a relative clause left ending in its preposition,
# the clause's noun being the next verb's subject ("the file it points to
# was moved"); a verb in the third person singular counts by its form.
class verbs_after_a_subject  are was were could would might shall have had did

# Verbs that open the predicate of a subject in the third person singular
# ("X is a ...", "X has ..."), which the name cues and the clause-end
# prepositions take as a clause's verb; other verbs count by their -s form.
class third_person_verbs  is has does may can must will should

# The words by which a long sentence without a whole analysis is cut into
# stretches translated apart: a cut is cheap before a word that opens a
# clause or a phrase, and dear after a word that only leads into the next.
class cut_subordinators   if when whenever while because although though unless since once until whereas
class cut_subordinators   so where as
class cut_coordinators    and or but nor yet
class cut_relative_words  which who whom whose that
class cut_prepositions    of in on at to for from with by into onto about under over through within
class cut_prepositions    without between among against during after before via per across along around
class cut_prepositions    behind beyond toward towards upon despite except including like than throughout
class cut_determiners     a an the its their his my your our every no such
class cut_auxiliaries     can could will would shall should may might must not
# Leading words besides the above; and words besides the above that open a
# clause or a phrase.
class cut_lead_ins        which who whom whose whether even
class cut_openers         whether even depending using including compared according

# The words by which the stretches of a long sentence are put in Japanese
# order: a subordinate clause or a lone preposition's phrase goes before
# the clause it follows, an article alone has no Japanese of its own and
# another determiner leads into the stretch after it.  A subject and "be"
# cut off before what the subject is ("X is" | "a new API") say it after
# it, with the copula in the past after "was" (だった), unless a negation
# stands with them.
class reorder_subordinators  if when whenever while because although though unless once until whereas
class reorder_subordinators  even_though even_if
class reorder_prepositions   of in on at to for from with by into about under over through within without
class reorder_prepositions   between during after before except
class reorder_articles       a an the
class reorder_determiners    all each every both any some no such these those its their my your our
class negations              not 't n't never
class past_of_be             was were
