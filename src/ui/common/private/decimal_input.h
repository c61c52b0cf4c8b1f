#pragma once
// The input filter of numeric fields: only the digits, "." and "," get into the field.
// Every other character, typed or pasted, is dropped and the rest is kept. One shared
// instance, made on first use; it belongs to the application object.
//
//     lineEdit->setValidator(decimalInput());

class QValidator;

const QValidator* decimalInput();
