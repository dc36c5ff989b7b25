<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Mendfilling...</source>
        <translation>Mendfill を実行中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>マーカー
サイズ</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>既存のファイルを開きます</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>マスクを保存</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>マスクをディスクに保存します</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>マスクを読み込む</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>ディスクからマスクを読み込みます</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>画像を保存します</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>画像を新しい名前で保存します</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>この画像を閉じます</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>アプリケーションを終了します</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>画像をクリップボードにコピーします</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>クリップボードから貼り付け</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>クリップボードから画像を読み込みます</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>一覧を消去</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>最後の操作を元に戻します</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>元に戻した操作をやり直します</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>プログラムの全般的な設定を変更します</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>選択範囲を消去</translation>
    </message>
    <message>
        <source>Clear Donor</source>
        <translation>ソース領域を消去</translation>
    </message>
    <message>
        <source>Mendfill</source>
        <translation>Mendfill</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>除去</translation>
    </message>
    <message>
        <source>Start Restoration Process</source>
        <translation>修復処理を開始します</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>等倍表示</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>アプリケーションのバージョン情報を表示します</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Facebook で「いいね！」する</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Twitter でフォローする</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>アプリケーションのヘルプを表示します</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>ようこそ画面を表示します</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>マーキングを消去します</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>マーカー</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>不要なオブジェクトを塗りつぶします</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>ガイド線</translation>
    </message>
    <message>
        <source>Place lines to guide the mendfilling process</source>
        <translation>補完処理を導く線を配置します</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>線を消去</translation>
    </message>
    <message>
        <source>Remove all Guide Lines</source>
        <translation>すべてのガイド線を削除します</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>自動選択</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>色をもとに画像の範囲を選択します。</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>なげなわ</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>フリーハンドで選択範囲を作成します</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>多角形選択</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>多角形の選択範囲を作成します。</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>画像を移動</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>ファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>ファイルを読み込みました</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>画像が変更されています。
変更を保存しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>クリップボードから画像を読み込めません。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>ファイル %1 に書き込めません。</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>ファイルを保存しました</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>マスクを開く</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>マスクのサイズが画像のサイズと一致しません。</translation>
    </message>
    <message>
        <source>Empty mask</source>
        <translation>マスクが空です。</translation>
    </message>
    <message>
        <source>The marked area can&apos;t be filled from the rest of the picture.</source>
        <translation>マークした領域は画像の他の部分から塗りつぶせません。</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>起動時に表示する</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>ニュースレターに登録して、最新情報や割引、無料特典を受け取りましょう。</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>メールアドレス:</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Facebook で「いいね！」する</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Twitter でフォローする</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
</context>
</TS>
