<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>box</name>
    <message>
        <source>Do you want to play again?</source>
        <extracomment>The end-of-game box&apos;s question, under its title [YOU WON!] or {YOU LOSE}; answered Yes or No.</extracomment>
        <translation>もう一度プレイしますか？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The end-of-game box&apos;s answer to &quot;Do you want to play again?&quot;. The box answers Yes to the Y key and No to N in every language: put &apos;&amp;&apos; before Y or N only where the word has that letter, else leave it out.</extracomment>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>The end-of-game box&apos;s other answer: the program ends. &apos;&amp;&apos; only before an N (see Yes).</extracomment>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>Left</source>
        <extracomment>The game&apos;s actions, each a row of the Keys window with the keys that do it.</extracomment>
        <translation>左</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>発射</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <extracomment>On a key&apos;s button while it waits for the key the player presses.</extracomment>
        <translation>キーを押してください…</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The Keys window&apos;s title (Settings &gt; Keys…).</extracomment>
        <translation>キー設定</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <extracomment>What a screen reader says of a key&apos;s button: &quot;Left, key 1&quot;; %1 the action, %2 its first or second key.</extracomment>
        <translation>%1、キー %2</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button at the end of each action&apos;s row: the action goes without keys.</extracomment>
        <translation>消去</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <extracomment>What a screen reader says of that button: &quot;Clear Left&quot;.</extracomment>
        <translation>%1 を消去</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Before the buttons that choose a whole set of keys at once.</extracomment>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source>&amp;Arrows</source>
        <extracomment>The preset of the arrow keys; &apos;&amp;&apos; before the letter that chooses it with Alt, apart from &quot;Restore defaults&quot;.</extracomment>
        <translation>矢印キー(&amp;A)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <extracomment>&apos;&amp;&apos; before the letter that presses it with Alt, apart from the arrows&apos; preset.</extracomment>
        <translation>初期設定に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>That key cannot be chosen; press another.</source>
        <extracomment>Under the keys when the key pressed is one the game cannot take.</extracomment>
        <translation>そのキーは選べません。別のキーを押してください。</translation>
    </message>
    <message>
        <source>%1 was taken by %2, which now goes without it.</source>
        <extracomment>Under the keys when the key chosen was another action&apos;s: %1 the key (&quot;A&quot;, &quot;Space&quot;), %2 that action (&quot;Up&quot;), which no longer has it.</extracomment>
        <translation>%1 は「%2」に使われていたため、そちらから外しました。</translation>
    </message>
    <message>
        <source>Where am I?</source>
        <translation>現在地</translation>
    </message>
</context>
<context>
    <name>label</name>
    <message>
        <source>captured</source>
        <extracomment>Over the count of captured enemies, &quot;0/3&quot;, in small letters on the arena: keep it short.</extracomment>
        <translation>捕獲</translation>
    </message>
    <message>
        <source>Use the arrow keys to move.</source>
        <extracomment>Help&apos;s lines, one a line in a window of fixed size: each must fit on its line.</extracomment>
        <translation>矢印キーで移動。</translation>
    </message>
    <message>
        <source>Space to fire.</source>
        <extracomment>The space bar fires the player&apos;s bullet.</extracomment>
        <translation>スペースで発射。</translation>
    </message>
    <message>
        <source>Escape key or Ctrl + X to Exit game.</source>
        <extracomment>Escape or Ctrl+X ends the program.</extracomment>
        <translation>Esc か Ctrl + X で終了。</translation>
    </message>
    <message>
        <source>Ctrl + P to pause the game.</source>
        <translation>Ctrl + P で一時停止。</translation>
    </message>
    <message>
        <source>THE</source>
        <extracomment>About&apos;s title is three lines: THE / ZORBLAT / GAME, in capitals. The game&apos;s name stays ZORBLAT in every language; &quot;THE&quot; and &quot;GAME&quot; around it make the title, so they may change place, or one be left empty, as the language&apos;s title reads.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>GAME</source>
        <extracomment>The last line of About&apos;s title, under ZORBLAT.</extracomment>
        <translation>ゲーム</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The menu bar&apos;s first menu. Every caption here marks its access key with &apos;&amp;&apos;: no two items of one menu (or of the menu bar) may share one.</extracomment>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Opens the choice of hit points a new game starts with.</extracomment>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>Hitpoint</source>
        <extracomment>Under New: the items 1, 2 and 3 below it start a game with that many hit points. No access key.</extracomment>
        <translation>ヒットポイント</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Pauses the game and goes on again, ticked while paused (Ctrl+P).</extracomment>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program (Ctrl+X).</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s last menu.</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>This game.</source>
        <extracomment>Under Help: opens the window of the game&apos;s keys. No access key, as in the English.</extracomment>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>About.</source>
        <extracomment>Under Help: opens the window of the game&apos;s title. No access key.</extracomment>
        <translation>このゲームについて</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>The menu bar&apos;s middle menu: how the game is played, never the game itself.</extracomment>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Keys…</source>
        <extracomment>Under Settings: opens the window that chooses the keys of each action.</extracomment>
        <translation>キー(&amp;K)…</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <extracomment>Under Settings: the pace of the game (beats a second), a menu of three.</extracomment>
        <translation>速さ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <extracomment>Under Speed: the game&apos;s own pace.</extracomment>
        <translation>ふつう(&amp;N)</translation>
    </message>
    <message>
        <source>Slo&amp;wer</source>
        <extracomment>Under Speed: three quarters of the game&apos;s pace.</extracomment>
        <translation>ゆっくり(&amp;W)</translation>
    </message>
    <message>
        <source>Slowes&amp;t</source>
        <extracomment>Under Speed: half the game&apos;s pace.</extracomment>
        <translation>とてもゆっくり(&amp;T)</translation>
    </message>
    <message>
        <source>Pause when &amp;left</source>
        <extracomment>Under Settings, ticked or not: the game pauses when another program&apos;s window takes the keyboard.</extracomment>
        <translation>離れたら一時停止(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Under Settings, ticked or not: the game&apos;s sounds on or off.</extracomment>
        <translation>音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <extracomment>Under Settings: how loud the sounds are, a menu of three.</extracomment>
        <translation>音量(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <extracomment>Under Volume: the loudest.</extracomment>
        <translation>大(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <extracomment>Under Volume: as at first.</extracomment>
        <translation>中(&amp;M)</translation>
    </message>
    <message>
        <source>S&amp;oft</source>
        <extracomment>Under Volume: the quietest.</extracomment>
        <translation>小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <extracomment>Under Settings, ticked or not: black on white, for eyes that need more contrast.</extracomment>
        <translation>ハイコントラスト(&amp;H)</translation>
    </message>
    <message>
        <source>Where &amp;am I?</source>
        <extracomment>Under Settings (F2): says in one line where the player and each enemy are.</extracomment>
        <translation>現在地(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Bests…</source>
        <extracomment>Under Settings: opens the window of the player&apos;s bests, each proved by its recording.</extracomment>
        <translation>自己ベスト(&amp;B)…</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>Hit points %1</source>
        <extracomment>The player&apos;s hit points, heard when they change: %1 is 0 to 3.</extracomment>
        <translation>ヒットポイント %1</translation>
    </message>
    <message>
        <source>New game, 1 hit point</source>
        <extracomment>A game begins with its one hit point.</extracomment>
        <translation>新しいゲーム、ヒットポイント 1</translation>
    </message>
    <message>
        <source>New game, %1 hit points</source>
        <extracomment>A game begins with %1 hit points: 2 or 3.</extracomment>
        <translation>新しいゲーム、ヒットポイント %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The game is paused (Ctrl+P).</extracomment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resumed</source>
        <extracomment>The game goes on after a pause.</extracomment>
        <translation>再開</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A place on the roads, left to right: the first road is column 1.</extracomment>
        <translation>%1列</translation>
    </message>
    <message>
        <source>between columns %1 and %2</source>
        <extracomment>A place between two roads, left to right: &quot;between columns 1 and 2&quot;.</extracomment>
        <translation>%1列と%2列の間</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A place on the roads, top to bottom: the first road is row 1.</extracomment>
        <translation>%1行</translation>
    </message>
    <message>
        <source>between rows %1 and %2</source>
        <extracomment>A place between two roads, top to bottom: &quot;between rows 1 and 2&quot;.</extracomment>
        <translation>%1行と%2行の間</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>Where the player faces or an enemy heads: &quot;facing up&quot;.</extracomment>
        <translation>上</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>Where the player faces or an enemy heads: &quot;facing down&quot;.</extracomment>
        <translation>下</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Where the player faces or an enemy heads: &quot;facing left&quot;.</extracomment>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>Where the player faces or an enemy heads: &quot;facing right&quot;.</extracomment>
        <translation>右</translation>
    </message>
    <message>
        <source>Player at %1</source>
        <extracomment>Where the player is: %1 its place on the roads, &quot;column 1, row 1&quot;.</extracomment>
        <translation>プレイヤー：%1</translation>
    </message>
    <message>
        <source>%1, facing %2</source>
        <extracomment>%1 the player&apos;s place, %2 the way it faces: &quot;up&quot;, &quot;down&quot;, &quot;left&quot;, &quot;right&quot;.</extracomment>
        <translation>%1、%2向き</translation>
    </message>
    <message>
        <source>Enemy %1 captured</source>
        <extracomment>An enemy in its cell beside the arena: %1 its number, 1 to 3.</extracomment>
        <translation>敵%1を捕獲</translation>
    </message>
    <message>
        <source>Enemy %1 at %2</source>
        <extracomment>Where an enemy is: %1 its number, 1 to 3; %2 its place on the roads, &quot;column 4, row 1&quot;.</extracomment>
        <translation>敵%1：%2</translation>
    </message>
    <message>
        <source>%1, heading %2</source>
        <extracomment>%1 an enemy and its place, %2 the way it goes: &quot;up&quot;, &quot;down&quot;, &quot;left&quot;, &quot;right&quot;.</extracomment>
        <translation>%1、%2へ移動中</translation>
    </message>
    <message>
        <source>Enemy %1 captured, none left</source>
        <extracomment>The last capture: %1 the enemy&apos;s number, and none is left free: the game is won.</extracomment>
        <translation>敵%1を捕獲、残りなし</translation>
    </message>
    <message>
        <source>Enemy %1 captured, %2 left</source>
        <extracomment>The last capture: %1 the enemy&apos;s number, %2 how many are still free (1 or 2).</extracomment>
        <translation>敵%1を捕獲、残り%2</translation>
    </message>
    <message>
        <source>Captured %1 of %2</source>
        <extracomment>The enemies captured so far, %1, of all of them, %2 (3).</extracomment>
        <translation>捕獲：%2体中%1体</translation>
    </message>
    <message>
        <source>Captured %1</source>
        <extracomment>The enemies captured so far, %1, where the label shows no total.</extracomment>
        <translation>捕獲：%1体</translation>
    </message>
    <message>
        <source>You won</source>
        <extracomment>The end-of-game box&apos;s title as heard, for the title [YOU WON!].</extracomment>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>You lose</source>
        <extracomment>The end-of-game box&apos;s title as heard, for the title {YOU LOSE}.</extracomment>
        <translation>負け</translation>
    </message>
</context>
<context>
    <name>terminal</name>
    <message>
        <source>settings: the keys could not be saved in %1; they hold until the game ends</source>
        <translation>設定: キーを %1 に保存できませんでした。ゲームが終わるまではこのキーが使えます</translation>
    </message>
    <message>
        <source>the settings cannot be saved in %1: playing on without saving them</source>
        <translation>設定を %1 に保存できません: 保存せずにゲームを続けます</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Help</source>
        <extracomment>The caption of the window that Help &gt; This game. opens.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>about</source>
        <extracomment>The caption of the window that Help &gt; About. opens, in small letters as the English has it.</extracomment>
        <translation>このゲームについて</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close button of a window&apos;s own title bar (on Wayland): its tooltip and what a screen reader says.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>zorblat (slower)</source>
        <extracomment>The game window&apos;s title at three quarters of the game&apos;s pace: the game&apos;s name stays as it is.</extracomment>
        <translation>zorblat (ゆっくり)</translation>
    </message>
    <message>
        <source>zorblat (slowest)</source>
        <extracomment>The game window&apos;s title at half the game&apos;s pace: the game&apos;s name stays as it is.</extracomment>
        <translation>zorblat (とてもゆっくり)</translation>
    </message>
</context>
</TS>
