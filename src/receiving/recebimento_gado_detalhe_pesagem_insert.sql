INSERT INTO ZELTA_PEC.PESAGEM_GADO
  (Id_Pesagem_Gado, Id_Ordem_Compra_Gado, Peso_Bruto, Peso_Liquido, Tara, Balanceiro, Quantidade_Bovino,
   Data_Peso_Bruto, Data_Tara, Placa_Caminhao, UF_Placa, Km_Rodado, Motorista, Data_Embarque, Data_Chegada,
   Observacao,
   Origem_Peso_Bruto, Usuario_Peso_Bruto, Momento_Peso_Bruto, Origem_Tara, Usuario_Tara, Momento_Tara)
VALUES
  (:ID_PESAGEM_GADO, :ID_ORDEM_COMPRA_GADO, :"Peso Bruto", :"Peso Líquido", :"Tara", :"Balanceiro", :"Quantidade Bovino",
   :"Data Peso Bruto", :"Data Tara", :"Placa", :"UF Placa", :"Km Rodado", :"Motorista", :"Data Embarque", :"Data Chegada",
   :"Observação",
   :ORIGEM_PESO_BRUTO, :USUARIO_PESO_BRUTO, :MOMENTO_PESO_BRUTO, :ORIGEM_TARA, :USUARIO_TARA, :MOMENTO_TARA)
